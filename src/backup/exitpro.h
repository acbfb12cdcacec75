#pragma once

#include <QWidget>

class AppContext;
class PictureButton;
class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

// The exit confirmation: "yes" leaves the program, through the backup window
// when Check1 is ticked; "no" brings a freshly loaded main window back.
class exitpro : public QWidget {
    Q_OBJECT
public:
    explicit exitpro(AppContext &ctx);
    ~exitpro() override;

    // Loads the window when it is not loaded, shows it modeless and moves it to a
    // screen position in twips.
    static exitpro *ShowAt(AppContext &ctx, int leftTwips, int topTwips);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void BuildControls();
    void Load();
    void ShowNormalPictures();
    void Confirm();
    void Cancel();
    bool OtherWindowVisible() const;

    void k1_MouseMove();
    void C1_MouseMove();
    void k2_Click();
    void C2_Click();
    void Command1_Click();
    void Timer2_Timer();
    void Timer3_Timer();
    void tmCaptionAnimate_Timer();

    AppContext &m_ctx;
    QLabel *m_label1 = nullptr;
    QCheckBox *m_check1 = nullptr;
    PictureButton *m_k1 = nullptr;
    PictureButton *m_k2 = nullptr;
    PictureButton *m_c1 = nullptr;
    PictureButton *m_c2 = nullptr;
    QPushButton *m_command1 = nullptr;
    QTimer *m_timer2 = nullptr;
    QTimer *m_timer3 = nullptr;
    QTimer *m_tmCaptionAnimate = nullptr;
};
