#pragma once

#include <QDialog>
#include <QVector>

class AnswerBox;
class AppContext;
class DataControl;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The answer sheet editor: the user selects a subject by code and types the 21
// answers of a paper sheet as a run of digits 0 to 3, one per item; after each
// digit the next item's box takes the focus with its content selected. The
// answers go to the subject's Answer row through the hidden bound boxes Txt2(i),
// written after every tenth digit, by "ذخيره", and before the window lets go of
// the subject (another selection, "خروج", the close box).
class Frmpas2 : public QDialog {
    Q_OBJECT
public:
    explicit Frmpas2(AppContext &ctx);
    ~Frmpas2() override;

    DataControl *Adodc1() const { return m_adodc1; }
    DataControl *Adodc2() const { return m_adodc2; }
    DataControl *Adodc3() const { return m_adodc3; }

    // The installation's word for the subject code, for the code reminder; the
    // main window hands it over before showing.
    void ApplyCodeTerm(const QString &codeTerm);

    // The entry state held in SkinLbl1(0): "0" idle, "4" typed, "3" loaded, "1" entered.
    QString EntryState() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void BuildControls();
    void BuildAnswerGrid();
    void OpenDataControls();
    void Load();

    void Command3_Click();
    void Text4_KeyPress();
    void Command1_Click();
    void Command2_Click();
    void Txt1_KeyPress(int item);
    void Txt1_Change(int item);
    void Txt2_Change(int item);
    void Text13_Change();
    void AnswerKeyRefused();

    void SelectSubject();
    void SaveChanges();
    void SetEntryState(const char *state);
    // The program's copy of the stored answers into the entry boxes: loaded, never typing.
    void CopyAnswersToEntries();
    // Writes what was typed since the last write. On failure asks whether to go on
    // without it; true when the caller may let go of the subject.
    bool WritePendingAnswers();
    // Writes the current row of a control, if it has one; false with the reason.
    static bool WriteRow(DataControl *control, QString *error);

    AppContext &m_ctx;
    QString m_codeTerm;
    bool m_leaving = false;

    DataControl *m_adodc1 = nullptr;
    DataControl *m_adodc2 = nullptr;
    DataControl *m_adodc3 = nullptr;

    QFrame *m_frame5 = nullptr;
    QLabel *m_skinLabel1 = nullptr;
    QLabel *m_skinLbl2 = nullptr;
    QLineEdit *m_text4 = nullptr;
    QPushButton *m_command3 = nullptr;
    QPushButton *m_command1 = nullptr;
    QPushButton *m_command2 = nullptr;
    QFrame *m_frame1 = nullptr;
    QLabel *m_state = nullptr;     // SkinLbl1(0)
    QLineEdit *m_text13 = nullptr;  // entry counter
    QVector<AnswerBox *> m_txt1;    // index 1 … 21; [0] unused
    QVector<QLineEdit *> m_txt2;
    QVector<QLabel *> m_skinLbl1;
};
