#pragma once

#include <QStringList>
#include <QWidget>

// The wiring diagram of a digital-output device in its output mode: one
// column per terminal, its Roman number above and its function below.
class DigitalOutputModeDiagramCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit DigitalOutputModeDiagramCtrl(QWidget *parent);

    // templateNo is the page (0 to 9; 10 and 11 exist, 12 and up act as 0).
    // May be called from a job: the labels change in the widget's thread.
    // The accessible description says the kind and code painted and each
    // terminal's number and label.
    void setMode(uchar templateNo, uchar mode);
    // No mode drawn, as before any read (GUI thread).
    void clear();
    QStringList labels() const { return terminalLabels; }

    // The labels of a template and mode, translated.
    static QStringList modeLabels(uchar templateNo, uchar mode);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void replaceLabels(const QStringList &labels, const QString &description);

    QStringList terminalLabels;
};

// "I" to "MMMCMXCIX" for 1 to 3999; empty for anything else.
QString toRomanNumeral(int n);
