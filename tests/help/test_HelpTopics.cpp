/*
 * Checks the help pages against the topics and wording the program needs. initTestCase loads the
 * main page once, and every test reads that copy. Each translated page must carry the same set of
 * topic anchors as the main page once its anchors starting with "e" (the en- ones) are set aside.
 * topicSays cuts one topic out by its anchor and strips the tags, so that phrases can be searched
 * for as plain text. Pages are matched with regular expressions over the raw HTML and never parsed
 * as documents.
 */
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {
// The text of one topic of the help file: from its anchor to the next heading.
QString topicText(const QString &html, const QString &anchor)
{
    // The anchor must be written exactly as <a name="X"></a>. Any other form gives an empty topic,
    // and topicSays then fails on its says phrase.
    const qsizetype start = html.indexOf(QStringLiteral("<a name=\"%1\"></a>").arg(anchor));
    if (start < 0)
        return {};
    // The topic ends at the next <h2> after its anchor. If there is none, mid with -1 runs the
    // topic to the end of the file.
    const qsizetype end = html.indexOf(QStringLiteral("<h2>"), start);
    QString text = html.mid(start, end < 0 ? -1 : end - start);
    // Every tag is dropped and its text kept, so "<b>Blue</b>" becomes "Blue". Entities stay as
    // they are written.
    return text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
}

QString helpFile(const QString &name)
{
    // The path is relative to the test's source folder. A file that cannot be opened gives an
    // empty string, which initTestCase rejects for the main page.
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../help/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList anchorsIn(const QString &html)
{
    // Only the exact form name="..." followed at once by ">" is matched. Duplicate anchors are
    // kept, so a doubled anchor in only one of the two pages makes the comparison fail.
    static const QRegularExpression anchor(QStringLiteral("<a name=\"([^\"]+)\">"));
    QStringList anchors;
    for (const QRegularExpressionMatch &match : anchor.globalMatch(html))
        anchors << match.captured(1);
    return anchors;
}
}

// The help file says what the program does, and each language's file has every topic.
class TestHelpTopics : public QObject {
    Q_OBJECT

private:
    QString m_html;

private slots:
    void initTestCase()
    {
        m_html = helpFile(QStringLiteral("tokalo.html"));
        QVERIFY(!m_html.isEmpty());
    }

    void everyLanguageHasEveryTopic_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *code : {"de", "fr", "es", "pt_BR", "zh_CN", "ko"})
            QTest::addRow("%s", code) << QStringLiteral("tokalo.%1.html").arg(QLatin1String(code));
    }

    void everyLanguageHasEveryTopic()
    {
        QFETCH(QString, file);
        // Anchors starting with "e", such as en-601, are dropped from the main page's list.
        // Requiring more than 20 anchors keeps an empty or broken main page from making the
        // comparison pass trivially.
        QStringList japanese = anchorsIn(m_html).filter(QRegularExpression(QStringLiteral("^[^e]")));
        QStringList own = anchorsIn(helpFile(file));
        // Both lists are sorted, so the order of topics does not matter, but each anchor must
        // appear the same number of times.
        japanese.sort();
        own.sort();
        QVERIFY(japanese.size() > 20);
        QCOMPARE(own, japanese);
    }

    void topicSays_data()
    {
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("says");
        QTest::addColumn<QString>("neverSays");
        QTest::newRow("colour, Japanese") << "601"
                                          << "新しい気泡シートに張り替えて"
                                          << "つぶしかけのシートもつぶした数もそのまま";
        QTest::newRow("colour, English") << "en-601"
                                         << "starts you off on a fresh sheet"
                                         << "keeps your half-popped sheet";
        // "Blue" is contained in "Light blue", so this row passes only if the English topic says
        // Blue and never says Light blue.
        QTest::newRow("colour's captions, English") << "en-601"
                                                    << "Blue"
                                                    << "Light blue";
        QTest::newRow("size, Japanese") << "602"
                                        << "新しい気泡シートに張り替えて"
                                        << "そのまま残ります";
        QTest::newRow("size, English") << "en-602"
                                       << "starts you off on a fresh sheet"
                                       << "keeps your half-popped sheet";
    }

    void topicSays()
    {
        QFETCH(QString, anchor);
        QFETCH(QString, says);
        QFETCH(QString, neverSays);
        const QString text = topicText(m_html, anchor);
        QVERIFY2(text.contains(says), qPrintable(text));
        QVERIFY2(!text.contains(neverSays), qPrintable(text));
    }
};

QTEST_APPLESS_MAIN(TestHelpTopics)
#include "test_HelpTopics.moc"
