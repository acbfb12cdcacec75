#pragma once

#include <QDialog>

class AppContext;
class DataControl;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class NameListModel;
class SubjectGridModel;

// The subject lookup: the registered subjects in the grid DataGrid1, narrowed by
// group, family name or first name (the box the user touched last is the filter
// in force), and the deletion of a subject by its code. The grid reads only the
// rows that come into view, so it opens as fast on a clinic's whole history.
class FrmCode : public QDialog {
    Q_OBJECT
public:
    explicit FrmCode(AppContext &ctx);
    ~FrmCode() override;

    DataControl *Adodc1() const { return m_adodc1; }
    DataControl *Adodc2() const { return m_adodc2; }
    DataControl *Adodc3() const { return m_adodc3; }
    DataControl *Adodc4() const { return m_adodc4; }
    SubjectGridModel *gridModel() const { return m_grid; }

    // The installation's word for the subject code names the code column and the
    // deletion box's caption; the main window hands it over before showing.
    void ApplyCodeTerm(const QString &codeTerm);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void BuildSelectionBoxes();
    void BuildGrid();
    void BuildDeletionPanel();
    void BuildHiddenBoxes();
    void OpenDataControls();
    void Load();

    void Combo3_Change();
    void DataCombo1_Change();
    void DataCombo6_Change();
    void Command2_Click();
    void Text5_KeyPress();
    void Command6_Click();
    void DataGrid1_DblClick(const QModelIndex &index);

    // Narrows the subject list to one value of a field and shows it in the grid.
    void FilterSubjects(const QString &field, const QString &value);
    // Empties a selection box by program: its own filtering does not start.
    void ClearBox(QComboBox *box);
    // The name lists read anew from the subject list, their boxes empty.
    void ReadNameLists();
    // The whole subject list again, the selection boxes empty and the name lists
    // read anew.
    void ReadSubjectList();
    void DeleteSubject();

    AppContext &m_ctx;
    QString m_codeTerm;

    DataControl *m_adodc1 = nullptr;
    DataControl *m_adodc2 = nullptr;
    DataControl *m_adodc3 = nullptr;
    DataControl *m_adodc4 = nullptr;

    QLabel *m_gridCaption = nullptr;
    QTableView *m_dataGrid1 = nullptr;
    SubjectGridModel *m_grid = nullptr;
    QComboBox *m_dataCombo6 = nullptr;
    QComboBox *m_dataCombo1 = nullptr;
    QComboBox *m_combo3 = nullptr;
    NameListModel *m_firstNames = nullptr;
    NameListModel *m_familyNames = nullptr;
    QGroupBox *m_frame1 = nullptr;
    QLabel *m_skinLabel1 = nullptr;
    QLineEdit *m_text5 = nullptr;
    QPushButton *m_command2 = nullptr;
    QPushButton *m_command6 = nullptr;
};
