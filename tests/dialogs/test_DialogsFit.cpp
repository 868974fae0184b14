/*
 * Builds each dialog in each language under the classic style and measures the result. TextFits
 * lists every control whose caption needs more room than the control has. The properties dialog's
 * tab strip model gives the right edge of its last tab, which is compared with the strip's width.
 * init makes a fresh AppContext with tokaloAdvice on before each row. Each row sets the language
 * before the dialog is built, because the captions are read when the dialog is made.
 */
#include "DialogFactory.h"
#include "TextFits.h"
#include "core/AppContext.h"
#include "core/LanguageCode.h"
#include "dialogs/PropertiesDialog.h"
#include "dialogs/TabStrip.h"
#include "dialogs/TabStripModel.h"
#include "platform/ClassicStyle.h"
#include "platform/PictureBox.h"

#include <QtTest>

// Declaring Language as a meta type lets it sit in a QTest data column.
Q_DECLARE_METATYPE(Language)

// Every dialog in every language at one device pixel per pixel: no caption needs more room than
// its control has, and the properties dialog's page tabs fit their strip.
class TestDialogsFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ClassicStyle::apply(); }

    void init()
    {
        m_context = std::make_unique<AppContext>();
        m_context->appState().tokaloAdvice = true;
    }

    // addDialogLanguageRows supplies one row per dialog name and language.
    void everyTextFits_data() { addDialogLanguageRows(); }

    void everyTextFits()
    {
        QFETCH(QString, dialog);
        QFETCH(Language, language);
        m_context->appState().language = language;
        const std::unique_ptr<QDialog> box = makeDialog(dialog, *m_context, nullptr);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        // A different pixel ratio fails the row rather than measuring at a scale the fit is not
        // judged at.
        QCOMPARE(box->devicePixelRatioF(), 1.0);
        const QStringList overflowing = TextFits::overflowing(*box);
        // On failure, the message names every control whose caption overflows.
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QStringLiteral(", "))));
    }

    void pageTabsFitTheirStrip_data()
    {
        QTest::addColumn<Language>("language");
        // One row per language, named by its language code.
        for (Language language : LanguageCode::All)
            QTest::addRow("%s", qPrintable(LanguageCode::of(language))) << language;
    }

    void pageTabsFitTheirStrip()
    {
        QFETCH(Language, language);
        m_context->appState().language = language;
        // The dialog is never shown; the strip model's tab positions are checked as they are after
        // construction.
        const PropertiesDialog dialog(*m_context, nullptr);
        const TabStripModel &tabs = dialog.pageTabs().model();
        QCOMPARE(tabs.count(), 3);
        // The last tab's right edge must lie inside the strip picture. With a strip 300 wide, an
        // edge at 299 passes and one at 300 fails.
        QVERIFY2(tabs.tab(2).right() < dialog.pageTabs().picture()->width(),
                 qPrintable(QStringLiteral("the last tab ends at %1 on a strip %2 wide")
                                .arg(tabs.tab(2).right())
                                .arg(dialog.pageTabs().picture()->width())));
    }

private:
    std::unique_ptr<AppContext> m_context;
};

QTEST_MAIN(TestDialogsFit)
#include "test_DialogsFit.moc"
