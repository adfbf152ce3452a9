// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/CommandLine.h"

#include <QObject>

#include <functional>

class QDBusConnection;

// The start requests on the session bus: service org.padlark.Padlark, object
// /org/padlark/Padlark, interface org.padlark.Padlark. Each method hands its request on, as
// a second start would.
class BusRequests : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.padlark.Padlark")
public:
    explicit BusRequests(std::function<void(const StartRequest&)> onRequest,
                         QObject* parent = nullptr);

    static constexpr char kService[] = "org.padlark.Padlark";
    static constexpr char kPath[] = "/org/padlark/Padlark";

    // Registers the object and the service name; false (and nothing registered) when there is
    // no bus or the name is taken.
    bool registerOn(QDBusConnection bus);

public slots:
    // D-Bus method names: other programs call them by these names, so they keep the bus's style.
    void Show();
    void NewNote(const QString& text);
    void ShowMemoboard(const QString& name);
    void Find(const QString& text);
    void ShowAll();

private:
    std::function<void(const StartRequest&)> m_onRequest;
};
