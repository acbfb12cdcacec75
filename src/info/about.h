#pragma once

#include <QColor>
#include <QDialog>
#include <functional>

class AppContext;
class ArtworkView;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The about window: four credit lines scroll up endlessly, one label recycled at
// a time; Label1 walks the classic palette and Label3 takes a random colour; the
// credit sentence puts itself together in Text1 one character a tick.
class About : public QDialog {
    Q_OBJECT
public:
    explicit About(AppContext &ctx);
    ~About() override;

    // Loads the window, shows it modally and unloads it when it closes.
    static void ShowModal(AppContext &ctx);

    // The timers' ticks; each timer calls its own.
    void Timer1_Timer();   // colours of Label1 and Label3
    void Timer3_Timer();   // one step of the credit sentence
    void Timer10_Timer();  // one step of the scroll

    // Where Label3's colours come from: uniform numbers in [0, 1), three a tick.
    void setRandomSource(std::function<double()> next);

    // The classic 16-colour palette, entry 0 to 15.
    static QColor ClassicColour(int entry);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void BuildControls();
    void Load();
    void PlaceCreditLabel(int index);
    int RandomByte();

    void Command1_Click();

    QLabel *m_labels[4] = {};
    int m_topTwips[4] = {};
    QLineEdit *m_text1 = nullptr;
    QPushButton *m_command1 = nullptr;
    ArtworkView *m_head = nullptr;
    ArtworkView *m_foot = nullptr;
    QTimer *m_timer1 = nullptr;
    QTimer *m_timer3 = nullptr;
    QTimer *m_timer10 = nullptr;

    qint16 m_lineNumber = 4;
    qint16 m_colourCounter = 0;
    QString m_searchText;
    QString m_replacementText;
    std::function<double()> m_random;
};
