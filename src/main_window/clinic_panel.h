#pragma once

#include <QFrame>
#include <QList>
#include <QString>
#include <QStringList>

class AppContext;
class DataControl;
class QLabel;
class QLineEdit;

// The clinic details panel Frame9: one box per field of the Theme row, bound to
// Adodc1. The clinic name and the code term are announced as they change, so the
// main window's captions follow them.
class ClinicPanel : public QFrame {
    Q_OBJECT
public:
    ClinicPanel(AppContext &ctx, QWidget *parent);

    void BindBoxes(DataControl *adodc1);

    // Command67: shows the panel with the stored row (over the settings panel).
    void Open();

    QString codeTerm() const;
    // The texts of the contact boxes T1 … T6, in the order of the contact block.
    QStringList contactTexts() const;

signals:
    void codeTermChanged(const QString &term);  // Text23
    void clinicNameChanged(const QString &name);  // Text31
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
    QLineEdit *m_text31 = nullptr;
    QLabel *m_codeTermLabel = nullptr;
    QList<QLineEdit *> m_contactBoxes;
    QList<QPair<QLineEdit *, QString>> m_fields;
};
