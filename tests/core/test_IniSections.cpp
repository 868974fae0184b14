/*
 * Checks IniSections against the INI form QSettings reads. escapedKey writes a key or section name
 * in the percent-escaped form stored in the file, and unescapedKey reverses it. value finds the
 * raw value of one key in one section of the file's bytes. Each value case is also written to a
 * temporary file and read back through QSettings, so both readers must agree, including when the
 * key is missing.
 */
#include "core/IniSections.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestIniSections : public QObject {
    Q_OBJECT
private slots:
    void keysTakeTheFormQSettingsReads_data();
    void keysTakeTheFormQSettingsReads();
    void aValueIsReadAsQSettingsReadsIt_data();
    void aValueIsReadAsQSettingsReadsIt();
};

void TestIniSections::keysTakeTheFormQSettingsReads_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("escaped");
    QTest::newRow("plain") << "TokaloCount" << QByteArray("TokaloCount");
    // A space becomes %20, and '/' becomes a backslash, as in a subsection header.
    QTest::newRow("space") << "Tokalo Tokalo" << QByteArray("Tokalo%20Tokalo");
    QTest::newRow("subsection") << "Tokalo Array/Tokalo0001" << QByteArray("Tokalo%20Array\\Tokalo0001");
    QTest::newRow("kept punctuation") << "a-b_c.d" << QByteArray("a-b_c.d");
    // Latin-1 characters take two upper-case hex digits; others take %U with four.
    QTest::newRow("Latin-1") << QStringLiteral("Sect\u00e9on") << QByteArray("Sect%E9on");
    QTest::newRow("beyond Latin-1") << QStringLiteral("\u30b7\u30fc\u30c8") << QByteArray("%U30B7%U30FC%U30C8");
}

void TestIniSections::keysTakeTheFormQSettingsReads()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, escaped);
    QCOMPARE(IniSections::escapedKey(key), escaped);
    // The round trip must give back the original key.
    QCOMPARE(IniSections::unescapedKey(escaped), key);
}

void TestIniSections::aValueIsReadAsQSettingsReadsIt_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("expected");
    // A null QByteArray marks a key that must not be found.
    const QByteArray missing;
    QTest::newRow("plain") << QByteArray("[A%20B]\nK=12\n") << "A B" << "K" << QByteArray("12");
    QTest::newRow("spaces and quotes") << QByteArray("[A]\n  K =  \"12\"  \n") << "A" << "K" << QByteArray("12");
    // A section that appears again is merged, and the last value for the key wins.
    QTest::newRow("the last one wins") << QByteArray("[A]\nK=1\n[B]\nK=2\n[A]\nK=3\n") << "A" << "K" << QByteArray("3");
    QTest::newRow("another section's") << QByteArray("[B]\nK=2\n") << "A" << "K" << missing;
    // A subsection header names another section, so its keys are not the parent's.
    QTest::newRow("a subsection's") << QByteArray("[A\\B]\nK=2\n") << "A" << "K" << missing;
    // A semicolon starts a comment, both at the start of a line and after a value.
    QTest::newRow("a comment") << QByteArray("[A]\n;K=1\nK=2 ; two\n") << "A" << "K" << QByteArray("2");
    QTest::newRow("CRLF lines") << QByteArray("[A]\r\nK=4\r\n") << "A" << "K" << QByteArray("4");
    // The quoted value of Q runs over the newlines, so "[B]" is text inside it and K stays in
    // section A.
    QTest::newRow("a header in a quote is none") << QByteArray("[A]\nQ=\"\n[B]\n\"\nK=5\n") << "A" << "K"
                                                << QByteArray("5");
    // clang-format on
}

void TestIniSections::aValueIsReadAsQSettingsReadsIt()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QByteArray, expected);
    const std::optional<QByteArray> value = IniSections::value(file, section, key);
    // A missing key must come back as nullopt, not as an empty value.
    QCOMPARE(value.has_value(), !expected.isNull());
    if (value)
        QCOMPARE(*value, expected);
    // QSettings, which reads the file at start, reads the same.
    QTemporaryDir folder;
    QFile written(folder.filePath(QStringLiteral("file.ini")));
    QVERIFY(written.open(QIODevice::WriteOnly) && written.write(file) == file.size());
    written.close();
    const QSettings settings(written.fileName(), QSettings::IniFormat);
    // QSettings joins section and key with '/'. For a missing key, the invalid QVariant converts
    // to a null array, which matches the null expected value.
    QCOMPARE(settings.value(section + QLatin1Char('/') + key).toByteArray(), expected);
}

QTEST_APPLESS_MAIN(TestIniSections)
#include "test_IniSections.moc"
