// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The spelling module: Hunspell behind SpellEngine.

#include "platform/SpellEngine.h"

#include <hunspell.hxx>

namespace {

// Answers spelling questions by passing each call straight to a Hunspell object, while the engine
// below is the plugin object that opens dictionaries. Words go through as plain bytes, so the
// caller must first put them in the encoding that encoding() names.
class HunspellDictionary : public SpellDictionary {
public:
    HunspellDictionary(const QByteArray& aff, const QByteArray& dic)
        : m_hunspell(aff.constData(), dic.constData())
    {
    }
    std::string encoding() const override { return m_hunspell.get_dict_encoding(); }
    bool spell(const std::string& word) override { return m_hunspell.spell(word); }
    std::vector<std::string> suggest(const std::string& word) override
    {
        return m_hunspell.suggest(word);
    }
    void add(const std::string& word) override { m_hunspell.add(word); }

private:
    Hunspell m_hunspell;
};

} // namespace

class HunspellEngine : public QObject, public SpellEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PadlarkSpellEngine_iid)
    Q_INTERFACES(SpellEngine)

public:
    // Each call builds a dictionary of its own and hands it to the caller; the engine keeps no
    // hold on it.
    std::unique_ptr<SpellDictionary> open(const QByteArray& affPath,
                                          const QByteArray& dicPath) override
    {
        return std::make_unique<HunspellDictionary>(affPath, dicPath);
    }
};

#include "SpellModule.moc"
