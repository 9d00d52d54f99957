/*
 * Checks that only a Russian locale gives Russian, that codes read back while unknown ones are
 * refused, and that installing, replacing and destroying translations changes what
 * QCoreApplication::translate returns. The last test needs the program's compiled English file in
 * the resources and Qt's qtbase translation installed.
 */
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "translations/interface_language.h"

using namespace resotron;

namespace {

TEST(InterfaceLanguage, RussianOnlyForARussianLocale)
{
    // Only the language counts: ru_UA gives Russian, while uk_UA and the "C" locale give English.
    const struct {
        const char* locale;
        InterfaceLanguage expected;
    } cases[] = {
        {"ru_RU", InterfaceLanguage::Russian}, {"ru_UA", InterfaceLanguage::Russian},
        {"ru", InterfaceLanguage::Russian},    {"en_US", InterfaceLanguage::English},
        {"en_GB", InterfaceLanguage::English}, {"de_DE", InterfaceLanguage::English},
        {"uk_UA", InterfaceLanguage::English}, {"C", InterfaceLanguage::English},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageOfLocale(QLocale(QString::fromLatin1(c.locale))), c.expected) << c.locale;
}

TEST(InterfaceLanguage, CodesReadBackAndUnknownOnesAreRefused)
{
    for (const InterfaceLanguage language : {InterfaceLanguage::Russian, InterfaceLanguage::English}) {
        // Starts as the other language, so a passing check proves LanguageOfCode wrote the value.
        InterfaceLanguage read = language == InterfaceLanguage::Russian ? InterfaceLanguage::English
                                                                         : InterfaceLanguage::Russian;
        ASSERT_TRUE(LanguageOfCode(LanguageCode(language), read));
        EXPECT_EQ(read, language);
    }
    InterfaceLanguage untouched = InterfaceLanguage::English;
    // Empty, unknown, wrong case, a full locale name and a trailing space must each fail without
    // writing.
    for (const char* code : {"", "fr", "RU", "en_US", "ru "})
        EXPECT_FALSE(LanguageOfCode(QString::fromLatin1(code), untouched)) << code;
    EXPECT_EQ(untouched, InterfaceLanguage::English);
}

// One command's text stands for every text: English replaces it, Russian
// and the translation's removal bring the source back.
TEST(InterfaceLanguage, EnglishTranslatesAndRussianRestoresTheSource)
{
    const char* context = "resotron::Actions";
    const char* source = "&Открыть...";
    const QString russian = QString::fromUtf8(source);
    {
        InstalledTranslation translation;
        ASSERT_TRUE(translation.Install(InterfaceLanguage::English));
        EXPECT_EQ(translation.Language(), InterfaceLanguage::English);
        EXPECT_TRUE(translation.QtTextsTranslated());
        const QString english = QCoreApplication::translate(context, source);
        EXPECT_EQ(english, QStringLiteral("&Open..."));
        // Russian needs no file, so Install still returns true, and the source text comes back.
        ASSERT_TRUE(translation.Install(InterfaceLanguage::Russian));
        EXPECT_EQ(QCoreApplication::translate(context, source), russian);
        ASSERT_TRUE(translation.Install(InterfaceLanguage::English));
        EXPECT_EQ(QCoreApplication::translate(context, source), english);
    }
    // The destructor has removed every translator, so the Russian source returns.
    EXPECT_EQ(QCoreApplication::translate(context, source), russian);
}

} // namespace

int main(int argc, char** argv)
{
    // Translators are installed into this application, so it must exist before the tests run.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
