#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringList>
#include <QVariantList>

class DataControl;

// The distinct names of a field (FName or LName) among the rows of a subject list,
// in Persian alphabetical order, for a selection box's list. Names are read a page
// at a time through the field's ordering index as the list is scrolled, so a list
// of any length opens at once. Empty names are left out.
class NameListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit NameListModel(QObject *parent = nullptr);

    // Lists the names of `field` in the set of `control` as it now stands.
    void bind(const DataControl *control, const QString &field);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    static constexpr int kPageRows = 200;

private:
    // The names after `last` ("" for the first page), at most one page of them.
    QStringList readPage(const QString &last) const;

    QString m_file;
    QString m_table;
    QString m_column;
    QString m_condition;
    QVariantList m_values;
    QStringList m_names;
    bool m_complete = true;
};
