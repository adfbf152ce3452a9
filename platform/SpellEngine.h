// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>
#include <string>
#include <vector>

// One Hunspell dictionary; words go in and come out in the dictionary's own encoding.
class SpellDictionary {
public:
    virtual ~SpellDictionary() = default;
    virtual std::string encoding() const = 0; // as the .aff names it
    virtual bool spell(const std::string& word) = 0;
    virtual std::vector<std::string> suggest(const std::string& word) = 0;
    virtual void add(const std::string& word) = 0;
};

// Opens dictionaries. It lives in a module of its own (padlark-spelling.so), loaded when the
// dictionary is first wanted: the spelling library costs memory in every run that links it,
// and notes that only sit on the desktop need none.
class SpellEngine {
public:
    virtual ~SpellEngine() = default;
    // Safe to call from any thread.
    virtual std::unique_ptr<SpellDictionary> open(const QByteArray& affPath,
                                                  const QByteArray& dicPath) = 0;
};

#define PadlarkSpellEngine_iid "org.padlark.SpellEngine/1"
Q_DECLARE_INTERFACE(SpellEngine, PadlarkSpellEngine_iid)
