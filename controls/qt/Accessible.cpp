// What screen readers are told about our own widgets: their roles, a
// gauge's value, the flat button's press action. Qt's own widgets (the drive
// list, the menus, the failure box) keep what Qt tells.
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include "controls/qt/NativeControl.h"
#include "controls/qt/Widgets.h"

namespace pulvik {
namespace {

const char kWindowProperty[] = "pulvikWindow";

// A widget of ours with a fixed role; hidden children are not shown to
// readers (the design's hidden buttons).
class ControlAccessible : public QAccessibleWidget {
  public:
    ControlAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return static_cast<int>(ShownChildren().size()); }
    QAccessibleInterface* child(int index) const override {
        QList<QWidget*> children = ShownChildren();
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) return -1;
        return static_cast<int>(ShownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
    }

  private:
    QList<QWidget*> ShownChildren() const {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child != nullptr && !child->isWindow() && !child->isHidden()) shown.append(child);
        }
        return shown;
    }
};

// A panel with a caption reads as a label; one without, as a panel.
class PanelAccessible : public ControlAccessible {
  public:
    explicit PanelAccessible(PanelWidget* panel) : ControlAccessible(panel, QAccessible::Pane) {}
    QAccessible::Role role() const override {
        auto* panel = static_cast<PanelWidget*>(widget());
        return panel->caption().isEmpty() ? QAccessible::Pane : QAccessible::StaticText;
    }
};

// A progress bar from 0 to 100 whose value is the share drawn.
class GaugeAccessible : public ControlAccessible, public QAccessibleValueInterface {
  public:
    explicit GaugeAccessible(GaugeWidget* gauge)
        : ControlAccessible(gauge, QAccessible::ProgressBar) {}
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return ControlAccessible::interface_cast(type);
    }
    QVariant currentValue() const override {
        return static_cast<GaugeWidget*>(widget())->progress();
    }
    void setCurrentValue(const QVariant&) override {}  // readers only read it
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

// A push button whose press action clicks it.
class ButtonAccessible : public ControlAccessible {
  public:
    explicit ButtonAccessible(SpeedButtonWidget* button)
        : ControlAccessible(button, QAccessible::Button) {}
    QStringList actionNames() const override {
        return QStringList{pressAction()} + ControlAccessible::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction())
            static_cast<SpeedButtonWidget*>(widget())->press();
        else
            ControlAccessible::doAction(name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* ControlFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    if (widget->property(kWindowProperty).toBool())
        return new ControlAccessible(widget, QAccessible::Window);
    if (auto* gauge = dynamic_cast<GaugeWidget*>(widget)) return new GaugeAccessible(gauge);
    if (auto* button = dynamic_cast<SpeedButtonWidget*>(widget))
        return new ButtonAccessible(button);
    if (auto* panel = dynamic_cast<PanelWidget*>(widget)) return new PanelAccessible(panel);
    if (dynamic_cast<GroupBoxWidget*>(widget))
        return new ControlAccessible(widget, QAccessible::Grouping);
    if (dynamic_cast<LabelWidget*>(widget))
        return new ControlAccessible(widget, QAccessible::StaticText);
    return nullptr;
}

}  // namespace

void UseOurAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(ControlFactory);
        return true;
    }();
    (void)installed;
}

void MarkAsWindow(QWidget* window) {
    window->setProperty(kWindowProperty, true);
}

void ShowAccessibleValue(QWidget* widget, int value) {
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent event(widget, value);
    QAccessible::updateAccessibility(&event);
}

}  // namespace pulvik
