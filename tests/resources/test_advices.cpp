#include "resources/TextCatalogue.h"

#include <QMetaEnum>
#include <QSet>
#include <QtTest>
#include <algorithm>

// The advices (numbered from 1001, in Japanese), and the captions of the two languages that
// the language switch chooses between.
class TestAdvices : public QObject {
    Q_OBJECT

private:
    static constexpr int First = 1001;
    static constexpr int MinLength = 6;
    // The longest advice, 1170, which the advice dialog's panel is sized to show whole.
    static constexpr int MaxLength = 101;

    static int adviceCount() { return TextCatalogue::adviceCount(Language::Japanese); }
    static QString advice(int number) { return TextCatalogue::advice(number, Language::Japanese); }

    // The mnemonic letter of a caption ("&" before it; "&&" is a literal ampersand),
    // or a null QChar when it has none; `count` receives the number of mnemonics.
    static QChar mnemonicOf(const QString &caption, int &count)
    {
        QChar letter;
        int mnemonics = 0;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption.at(i) != u'&')
                continue;
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&') {
                ++i;
                continue;
            }
            if (i + 1 < caption.size())
                letter = caption.at(i + 1);
            ++mnemonics;
        }
        count = mnemonics;
        return mnemonics == 1 ? letter : QChar();
    }

private slots:
    void twoHundredAdvicesWithoutAGap()
    {
        const int n = adviceCount();
        QCOMPARE(n, 200);
        for (int m = First; m < First + n; ++m)
            QVERIFY2(!advice(m).isEmpty(), QByteArray::number(m).constData());
        QVERIFY(advice(First - 1).isEmpty());
        QVERIFY(advice(First + n).isEmpty());
        // The English interface greets with none.
        QCOMPARE(TextCatalogue::adviceCount(Language::English), 0);
    }

    void everyAdviceIsOneLineWithinTheLengthRange()
    {
        const int n = adviceCount();
        QVERIFY(n > 0);
        for (int m = First; m < First + n; ++m) {
            const QString text = advice(m);
            const QByteArray where = QByteArray::number(m) + ": " + text.toUtf8();
            QVERIFY2(!text.isEmpty(), where.constData());
            QVERIFY2(!text.contains(u'\n') && !text.contains(u'\r') && !text.contains(u'\t'), where.constData());
            QVERIFY2(text.trimmed() == text, where.constData());
            // Only characters of the basic plane, so the length in characters is the
            // length in code points.
            QVERIFY2(text.toUcs4().size() == text.size(), where.constData());
            QVERIFY2(text.size() >= MinLength, where.constData());
            QVERIFY2(text.size() <= MaxLength, where.constData());
        }
    }

    void noTwoAdvicesAreAlike()
    {
        const int n = adviceCount();
        QVERIFY(n > 0);
        QSet<QString> seen;
        for (int m = First; m < First + n; ++m) {
            const QString text = advice(m);
            const QByteArray where = QByteArray::number(m) + ": " + text.toUtf8();
            QVERIFY2(!seen.contains(text), where.constData());
            seen.insert(text);
        }
        QCOMPARE(seen.size(), n);
    }

    // A short advice inside a longer one says nothing new ("ほどほどに。" in "作者から一言。ほどほどに。").
    void noAdviceRepeatsAnotherInsideIt()
    {
        const int n = adviceCount();
        QVERIFY(n > 0);
        QStringList texts;
        for (int m = First; m < First + n; ++m)
            texts << advice(m);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            for (qsizetype j = 0; j < texts.size(); ++j) {
                const QByteArray where = QByteArray::number(First + i) + " in " + QByteArray::number(First + j);
                QVERIFY2(i == j || !texts.at(j).contains(texts.at(i)), where.constData());
            }
        }
    }

    // Bubble wrap goes by generic words only, and the program runs on Linux.
    void noAdviceNamesABrandOrAnotherPlatform_data()
    {
        QTest::addColumn<QString>("word");
        const QString hiragana = QStringLiteral("ぷちぷち");
        // The same word in katakana, each kana 0x60 further on; kept out of the source as text.
        QString katakana = hiragana;
        for (QChar &c : katakana)
            c = QChar(c.unicode() + 0x60);
        QTest::newRow("trademark in katakana") << katakana;
        QTest::newRow("trademark in hiragana") << hiragana;
        QTest::newRow("another platform") << QStringLiteral("Windows");
    }

    void noAdviceNamesABrandOrAnotherPlatform()
    {
        QFETCH(QString, word);
        const int n = adviceCount();
        QVERIFY(n > 0);
        for (int m = First; m < First + n; ++m) {
            const QString text = advice(m);
            const QByteArray where = QByteArray::number(m) + ": " + text.toUtf8();
            QVERIFY2(!text.contains(word, Qt::CaseInsensitive), where.constData());
        }
    }

    void medianLengthIsAboutTwentySix()
    {
        const int n = adviceCount();
        QVERIFY(n > 0);
        QList<qsizetype> lengths;
        for (int m = First; m < First + n; ++m)
            lengths.append(advice(m).size());
        std::sort(lengths.begin(), lengths.end());
        const double median = lengths.size() % 2
            ? double(lengths.at(lengths.size() / 2))
            : (lengths.at(lengths.size() / 2 - 1) + lengths.at(lengths.size() / 2)) / 2.0;
        QVERIFY2(median >= 20 && median <= 32, QByteArray::number(median).constData());
    }

    // Every text that differs between the two languages: the captions, tips and titles.
    void captionsAreCompleteAndAligned_data()
    {
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("ja");
        const QMetaEnum names = QMetaEnum::fromType<Text>();
        for (int i = 0; i < names.keyCount(); ++i) {
            const Text name = Text(names.value(i));
            const QString en = TextCatalogue::text(name, Language::English);
            const QString ja = TextCatalogue::text(name, Language::Japanese);
            if (!en.isEmpty() && !ja.isEmpty() && en != ja)
                QTest::addRow("%s", names.key(i)) << en << ja;
        }
    }

    void captionsAreCompleteAndAligned()
    {
        QFETCH(QString, en);
        QFETCH(QString, ja);

        int enCount = 0;
        int jaCount = 0;
        const QChar letter = mnemonicOf(en, enCount);
        const QChar jaLetter = mnemonicOf(ja, jaCount);
        QVERIFY2(enCount <= 1, en.toUtf8().constData());
        QVERIFY2(jaCount <= 1, ja.toUtf8().constData());
        if (letter.isNull()) {
            // No mnemonic in English: the Japanese caption has none either.
            QVERIFY2(jaLetter.isNull(), ja.toUtf8().constData());
            return;
        }
        const QString bracketed = QStringLiteral("(&") + letter.toUpper() + u')';
        QVERIFY2(ja.contains(bracketed), (ja + QStringLiteral(" lacks ") + bracketed).toUtf8().constData());
        QCOMPARE(jaLetter, letter.toUpper());
    }
};

QTEST_GUILESS_MAIN(TestAdvices)
#include "test_advices.moc"
