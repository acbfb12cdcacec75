#pragma once

#include <QFrame>
#include <QList>

class AppContext;
class DataControl;
class QLineEdit;
class QPlainTextEdit;

// The question editor panel Frame1: the five texts of one item of QUS at a time,
// stepped through by number and written back on Save.
class QuestionEditor : public QFrame {
    Q_OBJECT
public:
    QuestionEditor(AppContext &ctx, QWidget *parent);

    // Binds the five text boxes to QU1 … QU5 of Adodc12.
    void BindBoxes(DataControl *adodc12);

    // Opens the panel on item 1.
    void Open();

    QLineEdit *Text21() const { return m_text21; }
    QList<QPlainTextEdit *> Text18() const { return m_text18; }

signals:
    // Cancel closed the panel.
    void closed();

private:
    // Every change of the item number: filters Adodc12 on it and keeps it in 1 … 21.
    void Text21_Change();
    void Step(int delta);
    void Save();

    AppContext &m_ctx;
    DataControl *m_adodc12 = nullptr;
    QLineEdit *m_text21 = nullptr;
    QList<QPlainTextEdit *> m_text18;
};
