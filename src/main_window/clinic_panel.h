#pragma once

#include <QList>
#include <QObject>

class DataControl;
class Frm1;
class QLabel;
class QLineEdit;

// The clinic details panel Frame9: one box per field of the Theme row, bound to
// Adodc1. The clinic name feeds the title label and the code term the captions
// that name the subject code.
class ClinicPanel : public QObject {
    Q_OBJECT
public:
    explicit ClinicPanel(Frm1 &frm);

    void BindBoxes(DataControl *adodc1);

    // Command67: shows the panel over the settings panel with the stored row.
    void Open();

    QLineEdit *Text23() const { return m_text23; }
    QLineEdit *Text31() const { return m_text31; }
    // The contact boxes T1 … T6, in the order of the contact block.
    QList<QLineEdit *> ContactBoxes() const { return m_contactBoxes; }

private:
    void Text23_Change();
    void Text31_Change();
    void Save();    // Command64
    void Cancel();  // Command7

    Frm1 &m_frm;
    QLineEdit *m_text23 = nullptr;
    QLineEdit *m_text31 = nullptr;
    QLabel *m_codeTermLabel = nullptr;
    QList<QLineEdit *> m_contactBoxes;
    QList<QPair<QLineEdit *, QString>> m_fields;
};
