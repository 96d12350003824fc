#pragma once
// What the control's format dialogs share. A dialog starts from the style of
// the first selected object, shows every change at once on the selection
// (and on a sample of its own), keeps it as one undo step on OK and puts the
// selection back as it was on Cancel, leaving no trace in the undo history.
// Controls are plain Qt widgets with object names, so they can be driven
// from outside.

#include "drawctl/object_data.h"

#include <QDialog>
#include <QPushButton>

class QFormLayout;
class QLabel;

namespace drawctl {

class DrawCtl;

// A button that shows a colour and picks another with Qt's colour dialog
// (named "colorDialog").
class ColorButton : public QPushButton {
    Q_OBJECT
public:
    ColorButton(OleColor color, const QString& objectName, QWidget* parent = nullptr);
    OleColor Color() const { return m_color; }
    void SetColor(OleColor color);

signals:
    void ColorChanged();

private:
    void Choose();
    OleColor m_color;
};

class FormatDialog : public QDialog {
    Q_OBJECT
public:
    FormatDialog(DrawCtl& canvas, const QString& title, const QString& objectName, const QString& stepName);
    ~FormatDialog() override;

    // Applies the dialog's values to one object (a group's members each get
    // the same call).
    virtual void Apply(ObjectData& o) const = 0;

    // Shows the dialog modally; true when the user kept the change.
    bool Run();

protected:
    // The object whose style the controls start from.
    const ObjectData& Current() const { return m_current; }
    // The place for the dialog's controls.
    QFormLayout* Form() const { return m_form; }
    // The shape the sample shows: a rectangle unless a dialog says otherwise.
    virtual ObjectData SampleShape() const;
    // Controls call this whenever they change.
    void Preview();

private:
    // After a cancel, or a change set back to where it started: forget the
    // preview that was undone, so Redo cannot bring it back.
    void DropUndonePreview();
    void UpdateSample();

    DrawCtl& m_canvas;
    QString m_stepName;
    ObjectData m_current;
    QList<ObjectId> m_ids;
    int m_startIndex;
    bool m_previewed = false;
    QFormLayout* m_form;
    QLabel* m_sample;
};

// A picture of a sample object, painted by the drawing's own renderer.
QPixmap SamplePicture(const ObjectData& sample, const QSize& pixels);

} // namespace drawctl
