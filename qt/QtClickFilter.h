#pragma once
// A click on a label or a picture: the left button pressed on it and
// released over it, while it is enabled. The filter watches such controls
// and calls each one's handler on its click; a control watched without a
// handler takes its clicks and does nothing, so none reaches the window
// beneath it. A control may say it takes no clicks for now (a table cell
// whose card cannot be turned): its presses then pass on as they would
// without the filter.

#include <QHash>
#include <QObject>

#include <functional>

class QWidget;

class QtClickFilter : public QObject {
public:
    using Handler = std::function<void()>;
    using TakesClicks = std::function<bool()>;

    explicit QtClickFilter(QObject* parent) : QObject(parent) {}

    void watch(QWidget* control, Handler handler, TakesClicks takesClicks = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Watched {
        Handler handler;
        TakesClicks takesClicks;
    };
    QHash<QObject*, Watched> watched_;
    QObject* pressed_ = nullptr; // where the left button went down
};
