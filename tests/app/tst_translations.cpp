// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnv.h"
#include "app/CommandLine.h"
#include "app/Translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// Checks the German catalogue from three sides: that it covers the sources, that the built-in
// translations match it, and that the program picks its language from its locale. The tests read
// the .ts XML into a flat list of messages and then either judge the texts themselves or look each
// one up through Qt. Installed translators are state of the whole application, so they are taken
// out after each test; a leftover German one would upset the tests that expect English. The source
// tree's catalogue is only read, because updating works on a temporary copy.
struct Message {
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty when done
    bool numerus = false;
};

// Collects messages in one forward pass, so it relies on the order of elements: a context's name
// before its messages, and source and comment before the translation. A file that cannot be opened
// gives an empty list, and broken XML gives the messages read up to the error plus a warning, so
// callers check the size where an empty list would let them pass.
QList<Message> readCatalogue(const QString& path)
{
    QList<Message> result;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return result;
    QXmlStreamReader xml(&f);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starts from a blank message, or a text without a comment would inherit the comment
            // of the one before it.
            m = Message();
            m.context = context;
            m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            m.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural translation holds child elements, on which a plain readElementText() would
            // raise an error and end the parse; the forms are therefore read one by one.
            if (m.numerus) {
                // The first plural form stands for all of them here.
                while (xml.readNextStartElement()) {
                    const QString form = xml.readElementText();
                    // Later forms are still read, to move the parser past them, but they no longer
                    // change the result once a non-empty one is kept.
                    if (m.translation.isEmpty())
                        m.translation = form;
                }
            } else {
                m.translation = xml.readElementText();
            }
            // The translation element completes a message, so this is the point where it is
            // stored.
            result.append(m);
        }
    }
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return result;
}

// Sorting and removing duplicates make the comparison blind to word order and repetition: "%2 of
// %1, %1" gives "%1", "%2", the same as "%1: %2". The forms "%L1" and "%1" count as different.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("%(L?\\d+|n)"));
    QStringList result;
    for (auto it = re.globalMatch(text); it.hasNext();)
        result.append(it.next().captured());
    result.sort();
    result.removeDuplicates();
    return result;
}

// Mnemonic markers: a lone '&' (a doubled one is a literal ampersand).
int mnemonics(const QString& text)
{
    // For "Save && &Quit" the first '&' sees its twin and both are skipped, then the one before
    // 'Q' is counted, giving 1. An '&' at the very end counts as a marker too.
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
            ++i;
        else
            ++n;
    }
    return n;
}

void removeTranslators()
{
    // findChildren() returns a list of its own, so deleting children inside the loop does not
    // disturb it. Translators are found through their parent, so one that is not below the
    // application object would stay installed.
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

// The directory macro has to be a string literal, since it is joined to the rest of the path at
// compile time.
const QString kCatalogue = QStringLiteral(PADLARK_SOURCE_DIR "/translations/padlark_de.ts");

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, also when a check has failed
    // and returned early.
    void cleanup() { removeTranslators(); }

    // Every text of the sources is in the German catalogue, translated, with the same
    // placeholders and one mnemonic where the English has one.
    void catalogueCoversTheSources();
    // What the program builds in is what the catalogue says, and Qt's own buttons follow.
    void germanDesktop();
    void otherLanguagesStayEnglish_data();
    void otherLanguagesStayEnglish();
    // The program itself follows the locale of its environment.
    void programFollowsLocale();
};

void TestTranslations::catalogueCoversTheSources()
{
    QTemporaryDir dir;
    // The update rewrites the file it is given, so it gets a copy that goes away with the
    // temporary directory.
    const QString ts = dir.filePath(QStringLiteral("padlark_de.ts"));
    QVERIFY(QFile::copy(kCatalogue, ts));
    QProcess lupdate;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Added to a copy of the current environment, so the script still has its PATH and the other
    // settings.
    env.insert(QStringLiteral("LUPDATE"), QStringLiteral(PADLARK_LUPDATE));
    lupdate.setProcessEnvironment(env);
    lupdate.start(QStringLiteral(PADLARK_SOURCE_DIR "/translations/update"), {ts});
    // Also false when the script could not be started, so the exit code below belongs to a run
    // that ended.
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);
    // lupdate warns about texts it cannot extract (tr() in a class without Q_OBJECT...).
    const QString warnings = QString::fromUtf8(lupdate.readAllStandardError()).trimmed();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));

    const QList<Message> messages = readCatalogue(ts);
    // An empty or cut-off list would produce no faults and pass, hence the lower bound.
    QVERIFY(messages.size() > 100);
    // Faults are gathered rather than failing on the first, so one run names the texts that need
    // work.
    QStringList faults;
    for (const Message& m : messages) {
        const QString where = m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"');
        if (!m.type.isEmpty()) {
            faults.append(m.type + QStringLiteral(" ") + where);
            continue;
        }
        if (m.translation.isEmpty())
            faults.append(QStringLiteral("empty ") + where);
        // For plural messages this compares the stored form, so a form that spells out the number
        // instead of using %n is reported.
        if (placeholders(m.translation) != placeholders(m.source))
            faults.append(QStringLiteral("placeholders differ in ") + where);
        if (mnemonics(m.source) != mnemonics(m.translation))
            faults.append(QStringLiteral("mnemonics differ in ") + where);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::germanDesktop()
{
    const QStringList installed =
        Translations::install(*qApp, QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(installed.contains(QStringLiteral("padlark_de")));
    QCOMPARE(Translations::languages(), QStringList{QStringLiteral("de")});

    const QList<Message> messages = readCatalogue(kCatalogue);
    QVERIFY(!messages.isEmpty());
    int checked = 0;
    for (const Message& m : messages) {
        // A plural message needs a count to choose its form, which the lookup below does not pass,
        // and a message with a type is not finished.
        if (m.numerus || !m.type.isEmpty())
            continue;
        // translate() takes plain char pointers, so the byte arrays are named to keep them alive
        // during the call.
        const QByteArray context = m.context.toUtf8(), source = m.source.toUtf8(),
                         comment = m.comment.toUtf8();
        // The comment is part of the lookup key; a text without one is looked up with null, the
        // default that tr() passes.
        QCOMPARE(QCoreApplication::translate(context, source,
                                             comment.isEmpty() ? nullptr : comment.constData()),
                 m.translation);
        ++checked;
    }
    // Counts what was really compared, as the loop may skip messages.
    QVERIFY(checked > 100);

    // Qt's standard buttons come from the system's own German catalogue.
    QVERIFY(installed.contains(QStringLiteral("qtbase_de")));
    // Built after the install, because the button gets its text when it is created.
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
}

void TestTranslations::otherLanguagesStayEnglish_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("no catalogue") << QLocale(QLocale::Icelandic, QLocale::Iceland);
}

void TestTranslations::otherLanguagesStayEnglish()
{
    QFETCH(QLocale, locale);
    // An empty result covers Qt's catalogues as well as the program's own, which is why the Cancel
    // button below must stay English.
    QVERIFY(Translations::install(*qApp, locale).isEmpty());
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    for (const Message& m : readCatalogue(kCatalogue)) {
        if (m.numerus || !m.comment.isEmpty())
            continue;
        QCOMPARE(QCoreApplication::translate(m.context.toUtf8(), m.source.toUtf8()), m.source);
    }
}

void TestTranslations::programFollowsLocale()
{
    TestEnv env;
    // Runs the real program under a given locale and returns what it prints. LANGUAGE is removed
    // because it would take precedence over LC_ALL when the language of messages is chosen.
    auto help = [](const QString& lang) {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.remove(QStringLiteral("LANGUAGE"));
        e.remove(QStringLiteral("LC_MESSAGES"));
        e.insert(QStringLiteral("LC_ALL"), lang);
        p.setProcessEnvironment(e);
        p.start(QStringLiteral(PADLARK_BIN), {QStringLiteral("--help")});
        p.waitForFinished(30000);
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    };
    const QString english = help(QStringLiteral("C"));
    // Compared before German is installed, since helpText() follows the translators of this
    // process.
    QCOMPARE(english, CommandLine::helpText());
    Translations::install(*qApp, QLocale(QLocale::German, QLocale::Germany));
    const QString german = CommandLine::helpText();
    // Without this, two English texts would satisfy the last comparison.
    QVERIFY(german != english);
    QCOMPARE(help(QStringLiteral("de_DE.UTF-8")), german);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
