#pragma once
// Stands plain widgets in for registry windows for one test, notes what was
// created and what ran modally, and puts the registered windows back after.
#include <QHash>
#include <QStringList>
#include <QWidget>

#include "platform/WindowRegistry.h"

class StubWindows {
public:
    explicit StubWindows(const QStringList& names) {
        auto& registry = platform::WindowRegistry::instance();
        for (const QString& name : names) {
            if (saved_.contains(name)) continue;
            saved_.insert(name, registry.factory(name));
            registry.registerWindow(name, [this, name](QWidget* parent) {
                created.append(name);
                auto* w = new QWidget(parent);
                w->setObjectName(name);
                return w;
            });
        }
        registry.setModalRunner([this](QWidget* w) {
            modal.append(w->objectName());
            delete w;
        });
    }
    ~StubWindows() {
        auto& registry = platform::WindowRegistry::instance();
        registry.resetModalRunner();
        for (auto it = saved_.begin(); it != saved_.end(); ++it) {
            if (it.value())
                registry.registerWindow(it.key(), it.value());
            else
                registry.unregisterWindow(it.key());
        }
    }
    StubWindows(const StubWindows&) = delete;
    StubWindows& operator=(const StubWindows&) = delete;

    QStringList created;  // every window made, in order
    QStringList modal;    // those that ran as modal dialogs

private:
    QHash<QString, platform::WindowRegistry::Factory> saved_;
};
