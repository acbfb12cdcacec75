#pragma once

#include <QString>

class DataControl;
class QCheckBox;
class QObject;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// Binds a widget to a field of a data control's current row: the widget shows the
// field and follows every change of the current row; a user's edit goes into the
// current row and reaches the file on Update. Binding a widget again replaces its
// earlier binding. Setting a bound box's text from code raises textChanged as typing does.
void BindText(DataControl *control, QLineEdit *box, const QString &field);
void BindText(DataControl *control, QPlainTextEdit *box, const QString &field);
void BindLabel(DataControl *control, QLabel *label, const QString &field);
void BindCheck(DataControl *control, QCheckBox *box, const QString &field);
// Shows the picture stored in the field (bytes of an image file), scaled to fit.
void BindPicture(DataControl *control, QLabel *picture, const QString &field);

// The field a widget is bound to, or "" when it is not bound.
QString BoundField(const QObject *widget);
