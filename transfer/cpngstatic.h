#pragma once

#include <QWidget>

// Shows a picture file stretched over the control. The file is read on every
// paint; a file that cannot be loaded paints nothing. Mouse presses pass
// through to the parent, as on a plain static control.
class CPNGStatic : public QWidget
{
    Q_OBJECT

public:
    explicit CPNGStatic(QWidget *parent = nullptr);

    void SetImagePath(const QString &path);
    QString imagePath() const { return path; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString path;
};
