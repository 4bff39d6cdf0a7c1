#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;

// A one-row editor of a coloured light: level 0-100 %, hue and saturation
// 0-240, and a swatch that opens the colour chooser. The values live only in
// the fields' texts: a value set beyond its range stands as set until the
// user types into its field, which then holds it within the range.
class SceneHSLCtrl : public QWidget
{
    Q_OBJECT

public:
    // height: the minimum height of every child (the hosting table's row height).
    explicit SceneHSLCtrl(int height);
    ~SceneHSLCtrl() override;

    int level() const;
    int hue() const;
    int saturation() const;
    // Each field whose text changes reports once, with the values as they stand.
    void setValue(int level, int hue, int saturation);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The colour chooser: start colour and parent in, the chosen colour out
    // (invalid when cancelled). Tests put their own in place of the dialog.
    using ColorChooser = std::function<QColor(const QColor &initial, QWidget *parent)>;
    static void setColorChooser(ColorChooser chooser);

signals:
    void hslValueChanged(int level, int hue, int saturation);

public slots:
    void editingFinished();
    void textChanged(QString text);

private:
    void showSwatch(int level, int hue, int saturation);
    void showSwatchColor(const QColor &color);
    void chooseColor();

    QLineEdit *levelField = nullptr;
    QLineEdit *hueField = nullptr;
    QLineEdit *saturationField = nullptr;
    QLabel *swatch = nullptr;
    // Set while setValue writes the fields.
    bool settingValues = false;
};

// The swatch colour of a level, hue and saturation (level 100 is the full
// colour, level 0 black).
QColor sceneHslColor(int level, int hue, int saturation);

// A field's text as a decimal number; text that is no number reads as 0.
int sceneFieldValue(const QString &text);
