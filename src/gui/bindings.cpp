/*
 * Ties widgets to DataControl fields through a hidden child QObject per widget, found by its
 * object name. Each Bind function first deletes the widget's earlier binding and then creates a
 * subclass that redraws the widget when the control's current row changes, or when the bound field
 * alone changes. Editable widgets write user edits back through setField, and m_showing keeps a
 * redraw from being written back as an edit. Because the binding is a child of the widget, it is
 * destroyed with the widget, while a QPointer guards against the control going first.
 */
#include "gui/bindings.h"

#include "core/data_control.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

const char *const kBindingName = "talvex-binding";

// One per bound widget, a child of it, so it dies with the widget.
class Binding : public QObject {
public:
    Binding(QWidget *widget, DataControl *control, const QString &field)
        : QObject(widget), m_control(control), m_field(field)
    {
        setObjectName(QString::fromLatin1(kBindingName));
        connect(control, &DataControl::currentRowChanged, this, [this] { show(); });
        connect(control, &DataControl::fieldChanged, this, [this](const QString &changed) {
            // The field name is compared without regard to case, as DataControl matches columns.
            if (changed.compare(m_field, Qt::CaseInsensitive) == 0)
                show();
        });
    }

    QString field() const { return m_field; }
    virtual void show() = 0;

protected:
    QString value() const { return m_control ? m_control->text(m_field) : QString(); }
    void store(const QVariant &v)
    {
        // Edits made while there is no current row, or while the binding itself is redrawing, are
        // dropped.
        if (m_control && !m_showing && m_control->hasCurrentRow())
            m_control->setField(m_field, v);
    }

    QPointer<DataControl> m_control;
    QString m_field;
    bool m_showing = false;
};

void RemoveBinding(QWidget *widget)
{
    // Only direct children carrying the binding's name are removed, so bindings on nested widgets
    // stay in place.
    const auto old = widget->findChildren<QObject *>(QString::fromLatin1(kBindingName), Qt::FindDirectChildrenOnly);
    for (QObject *b : old)
        delete b;
}

class LineBinding : public Binding {
public:
    LineBinding(QLineEdit *box, DataControl *c, const QString &f) : Binding(box, c, f), m_box(box)
    {
        QObject::connect(box, &QLineEdit::textChanged, this, [this](const QString &t) {
            // Comparing with the stored text keeps a redraw, or an edit that restores the same
            // text, from marking the field dirty.
            if (t != value())
                store(t);
        });
        show();
    }
    void show() override
    {
        m_showing = true;
        m_box->setText(value());
        m_showing = false;
    }

private:
    QLineEdit *m_box;
};

class PlainTextBinding : public Binding {
public:
    PlainTextBinding(QPlainTextEdit *box, DataControl *c, const QString &f) : Binding(box, c, f), m_box(box)
    {
        QObject::connect(box, &QPlainTextEdit::textChanged, this, [this] {
            const QString t = m_box->toPlainText();
            if (t != value())
                store(t);
        });
        show();
    }
    void show() override
    {
        // Typing stores the text, setField raises fieldChanged, and show runs again. This check
        // keeps that round trip from replacing text that already matches.
        if (m_box->toPlainText() == value())
            return;
        m_showing = true;
        m_box->setPlainText(value());
        m_showing = false;
    }

private:
    QPlainTextEdit *m_box;
};

class LabelBinding : public Binding {
public:
    LabelBinding(QLabel *label, DataControl *c, const QString &f) : Binding(label, c, f), m_label(label) { show(); }
    // A label is only shown and is never written back.
    void show() override { m_label->setText(value()); }

private:
    QLabel *m_label;
};

class CheckBinding : public Binding {
public:
    CheckBinding(QCheckBox *box, DataControl *c, const QString &f) : Binding(box, c, f), m_box(box)
    {
        QObject::connect(box, &QCheckBox::stateChanged, this, [this](int state) {
            // Check states are stored as 0, 1 or 2. For example, a stored value of 2 shows a
            // partially checked box, and any other value shows unchecked.
            const int v = state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0;
            if (QString::number(v) != value())
                store(v);
        });
        show();
    }
    void show() override
    {
        const int v = value().toInt();
        m_showing = true;
        m_box->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
        m_showing = false;
    }

private:
    QCheckBox *m_box;
};

class PictureBinding : public Binding {
public:
    PictureBinding(QLabel *picture, DataControl *c, const QString &f) : Binding(picture, c, f), m_picture(picture)
    {
        show();
    }
    void show() override
    {
        QPixmap pixmap;
        const QByteArray bytes = m_control ? m_control->field(m_field).toByteArray() : QByteArray();
        if (!bytes.isEmpty() && pixmap.loadFromData(bytes)) {
            // The picture is scaled to the label's size at the moment it is shown, keeping its
            // proportions.
            m_picture->setPixmap(pixmap.scaled(m_picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        } else {
            m_picture->clear();
        }
        // The raw bytes are kept on the label even when they are not a loadable image.
        m_picture->setProperty("talvexPictureBytes", bytes);
    }

private:
    QLabel *m_picture;
};

}  // namespace

void BindText(DataControl *control, QLineEdit *box, const QString &field)
{
    RemoveBinding(box);
    new LineBinding(box, control, field);
}

void BindText(DataControl *control, QPlainTextEdit *box, const QString &field)
{
    RemoveBinding(box);
    new PlainTextBinding(box, control, field);
}

void BindLabel(DataControl *control, QLabel *label, const QString &field)
{
    RemoveBinding(label);
    new LabelBinding(label, control, field);
}

void BindCheck(DataControl *control, QCheckBox *box, const QString &field)
{
    RemoveBinding(box);
    new CheckBinding(box, control, field);
}

void BindPicture(DataControl *control, QLabel *picture, const QString &field)
{
    RemoveBinding(picture);
    new PictureBinding(picture, control, field);
}

QString BoundField(const QObject *widget)
{
    const QObject *b = widget->findChild<QObject *>(QString::fromLatin1(kBindingName), Qt::FindDirectChildrenOnly);
    // The cast holds because only Binding objects carry this name.
    return b ? static_cast<const Binding *>(b)->field() : QString();
}
