#pragma once
// The four modeless instrument windows: the resistance box, the two enlarged dials and the
// multimeter. Each forwards its canvas events to the core handlers and runs the core's created
// handler when it opens and its destroying handler when it goes.
#include "platform/qt/retainedImage.h"
#include "properties/propertiesHost.h"
#include "properties/qt/imageCanvasWidget.h"
#include "properties/resistanceBox.h"

#include <QWidget>

#include <functional>

class QStatusBar;

class InstrumentWindowWidget : public QWidget {
  public:
    InstrumentWindowWidget(InstrumentWindow which, QWidget* parent);
    ~InstrumentWindowWidget() override;
    InstrumentWindow which() const { return which_; }
    // Runs the destroying handler once (closing by its box, or destroyed by the program),
    // after telling whoever asked (the host unregisters the window's canvas).
    void runDestroying();
    std::function<void()> onDestroying;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    InstrumentWindow which_;
    bool destroyed_ = false;
};

class ResistanceBoxWindow : public InstrumentWindowWidget, public ResistanceBoxFace {
  public:
    explicit ResistanceBoxWindow(QWidget* parent);
    ~ResistanceBoxWindow() override;
    ImageCanvasWidget* canvas() const { return canvas_; }
    void clearKnob(int x, int y) override;
    void drawKnob(int digit, int x, int y) override;
    void setStatus(const std::string& text) override;

  private:
    ImageCanvasWidget* canvas_;
    QStatusBar* status_;
    QImage face_;
};

class MeterDialWindow : public InstrumentWindowWidget {
  public:
    MeterDialWindow(int slot, QWidget* parent);
    int slot() const { return slot_; }
    ImageCanvasWidget* front() const { return front_; }
    // Draws on the hidden back canvas "后面画板1" or "后面画板2" and copies it to the front canvas.
    void drawBuffered(const std::function<void(Canvas&)>& paint);
    void setCanvasHeight(int height);

  private:
    int slot_;
    ImageCanvasWidget* front_;
    ImageCanvasWidget* back_;
    RetainedImage drawn_;
    ImageCopy shown_;
};

class MultimeterWindow : public InstrumentWindowWidget {
  public:
    explicit MultimeterWindow(QWidget* parent);
    ~MultimeterWindow() override;
    ImageCanvasWidget* face() const { return face_; }
    // Draws on the hidden back canvas "多用表底画板" and copies it to the face canvas.
    void drawBuffered(const std::function<void(Canvas&)>& paint);

  private:
    ImageCanvasWidget* face_;
    ImageCanvasWidget* back_;
    QStatusBar* status_;
    RetainedImage drawn_;
    ImageCopy shown_;
};
