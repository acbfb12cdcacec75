#pragma once

#include <QFrame>
#include <QList>
#include <QString>

class AppContext;
class DataControl;
class QLabel;
class QLineEdit;

// The clinic details panel Frame9: one box per field of the Theme row, bound to
// Adodc1; what is typed goes into the row at once, so whoever follows the row
// (the main window's captions) follows the typing.
class ClinicPanel : public QFrame {
    Q_OBJECT
public:
    ClinicPanel(AppContext &ctx, QWidget *parent);

    void BindBoxes(DataControl *adodc1);

    // Command67: shows the panel with the stored row (over the settings panel).
    void Open();

signals:
    // Saved: the contact fields may have changed.
    void contactsSaved();
    // Hidden by Save or Cancel.
    void closed();

private:
    void Text23_Change();
    void Save();    // Command64
    void Cancel();  // Command7

    AppContext &m_ctx;
    DataControl *m_adodc1 = nullptr;
    QLineEdit *m_text23 = nullptr;
    QLabel *m_codeTermLabel = nullptr;
    QList<QPair<QLineEdit *, QString>> m_fields;
};
