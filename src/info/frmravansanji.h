#pragma once

#include <QDialog>

class AppContext;
class QPushButton;

// The questionnaire introduction: a picture, the title, how to answer, and the
// table of severity bands, all in one frame. Display only.
class Frmravansanji : public QDialog {
    Q_OBJECT
public:
    explicit Frmravansanji(AppContext &ctx);
    ~Frmravansanji() override;

    // Loads the window, shows it modally and unloads it when it closes.
    static void ShowModal(AppContext &ctx);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void BuildControls();
    void BuildBandTable(QWidget *frame);
    void Load();

    void Command1_Click();

    AppContext &m_ctx;
    QPushButton *m_command1 = nullptr;
};
