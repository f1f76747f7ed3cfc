#pragma once
// The settings tab control "实物选择夹": page 0 the component settings (group box
// "元件设置分组框", filled by the properties code), page 1 the annotation font, page 2 the
// experiment's arrow settings with a preview. Each page ends in a colour bar.
#include "model/records.h"

#include <QTabWidget>

#include <functional>
#include <string>

class ColourBar;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class ArrowPreview : public QWidget {
  public:
    explicit ArrowPreview(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class SettingsPanel : public QTabWidget {
  public:
    SettingsPanel(QWidget* parent, QLineEdit* focusSink);

    enum Page { ComponentPage = 0, AnnotationPage = 1, ArrowPage = 2 };

    // Annotation font page.
    void fillFontFamilies();
    void showAnnotationFont(const FontRecord& font);
    std::function<void(const FontRecord& font)> onAnnotationFontChanged;

    // Arrow page: shows the globals and redraws the preview.
    void showArrowSettings();
    std::function<void(const std::string& hint)> onArrowSettingsChanged;

    std::function<void(int colour)> onColourPicked;
    std::function<void()> onColourBarHover;

    // Resets the five value captions to their first texts.
    void resetCaptions();
    QGroupBox* componentGroup() const { return group_; }
    ArrowPreview* arrowPreview() const { return preview_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* buildComponentPage();
    QWidget* buildAnnotationPage();
    QWidget* buildArrowPage();
    ColourBar* colourBar(const char* name, QWidget* page);
    FontRecord panelFont() const;

    QLineEdit* focusSink_;
    QGroupBox* group_ = nullptr;
    QComboBox* fontFamily_ = nullptr;
    QComboBox* fontSize_ = nullptr;
    QCheckBox* bold_ = nullptr;
    QCheckBox* italic_ = nullptr;
    QCheckBox* underline_ = nullptr;
    FontRecord font_;
    bool showingFont_ = false;
    QComboBox* arrowType_ = nullptr;
    QSpinBox* blade_ = nullptr;
    QSpinBox* shaft_ = nullptr;
    ArrowPreview* preview_ = nullptr;
    bool showingArrow_ = false;
};
