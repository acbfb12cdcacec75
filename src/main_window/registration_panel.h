#pragma once

#include <QFrame>
#include <QString>

class AppContext;
class DataControl;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The registration panel Frame10: a new subject row begun on Adodc2 with its boxes
// bound to it, a proposed code from Adodc5, the field checks in their fixed order,
// and Save writing the IDE row and the Answer row (through Adodc3) together.
class RegistrationPanel : public QFrame {
    Q_OBJECT
public:
    RegistrationPanel(AppContext &ctx, QWidget *parent);

    // Binds the boxes to their controls (before the controls are first opened).
    void BindBoxes(DataControl *adodc2, DataControl *adodc3, DataControl *adodc5);

    // The code term: the caption of SkinLbl and the word of the code reminder.
    void setCodeTerm(const QString &term);

    // Command1 "ثبت نام آزمودني": opens the panel on a new row.
    void Open();
    // The first free number from the last subject's code plus 1, into Text11.
    void SuggestNextCode();
    // Command8 "ذخيره" and Command10 "انصراف".
    void Save();
    void Cancel();

    // A key the age box refused: beep and the digits notice.
    void Text5_KeyRefused();

signals:
    // Both rows are written; the panel's work is done.
    void saved();
    // Cancel: nothing was written.
    void cancelled();

private:
    QLineEdit *AddBox(const char *name, int left, int top, int width);
    QLabel *AddLabel(const QString &name, const QString &text, int left, int top, int width);
    QComboBox *AddCombo(const char *name, const QStringList &items, const QString &tip, QLineEdit *box, int left,
                        int top, int width);
    void SetTabOrder();
    void CopyCombos();
    bool CheckFields();
    bool CodeTaken();
    void Combo_Change(QComboBox *combo, QLineEdit *box);

    AppContext &m_ctx;
    QString m_codeTerm;
    DataControl *m_adodc2 = nullptr;
    DataControl *m_adodc3 = nullptr;
    DataControl *m_adodc5 = nullptr;

    QLabel *m_skinLbl = nullptr;
    QLineEdit *m_text11 = nullptr;  // Code
    QLineEdit *m_text6 = nullptr;   // FName
    QLineEdit *m_text4 = nullptr;   // LName
    QLineEdit *m_text5 = nullptr;   // Sen
    QLineEdit *m_text8 = nullptr;   // Date
    QLineEdit *m_text9 = nullptr;   // Time
    QLineEdit *m_text7 = nullptr;   // Tahsil
    QLineEdit *m_text15 = nullptr;  // Taahol, under Combo1
    QLineEdit *m_text16 = nullptr;  // Jens, under Combo2
    QLineEdit *m_text17 = nullptr;  // Group, under Combo3
    QLineEdit *m_text25 = nullptr;  // Adodc5 Code
    QLineEdit *m_text13 = nullptr;  // Adodc5 FName
    QComboBox *m_combo1 = nullptr;
    QComboBox *m_combo2 = nullptr;
    QComboBox *m_combo3 = nullptr;
    QPushButton *m_command8 = nullptr;
    QPushButton *m_command10 = nullptr;
};
