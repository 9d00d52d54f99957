/*
 * Maps locales and short codes to the two interface languages, and installs the matching
 * translators into the application. Install first removes whatever is already installed. It then
 * loads the program's English file from the resources, only for English since the texts are
 * written in Russian, and Qt's qtbase file from Qt's translations folder. Each translator that
 * loads is installed and kept in m_translators, so Remove and the destructor can uninstall it.
 * Install's result reflects only the program's own file.
 */
#include "translations/interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace resotron {

std::string TranslatedText(const char* context, const char* source)
{
    // With no installed translator matching, translate gives back the source text, so untranslated
    // texts stay Russian.
    return QCoreApplication::translate(context, source).toStdString();
}

InterfaceLanguage LanguageOfLocale(const QLocale& locale)
{
    return locale.language() == QLocale::Russian ? InterfaceLanguage::Russian : InterfaceLanguage::English;
}

QString LanguageCode(InterfaceLanguage language)
{
    return language == InterfaceLanguage::Russian ? QStringLiteral("ru") : QStringLiteral("en");
}

bool LanguageOfCode(const QString& code, InterfaceLanguage& language)
{
    // Accepts exactly the codes LanguageCode produces, compared exactly; on failure language is
    // left as it was.
    for (const InterfaceLanguage candidate : {InterfaceLanguage::Russian, InterfaceLanguage::English})
        if (code == LanguageCode(candidate)) {
            language = candidate;
            return true;
        }
    return false;
}

InstalledTranslation::InstalledTranslation() = default;

InstalledTranslation::~InstalledTranslation() { Remove(); }

void InstalledTranslation::Remove()
{
    // Uninstalled before clear() destroys them, so the application keeps no pointer to a freed
    // translator.
    for (const auto& translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
    m_translators.clear();
    m_qtTextsTranslated = false;
}

bool InstalledTranslation::Install(InterfaceLanguage language)
{
    // Removing first makes a repeated Install replace the translators rather than stack them.
    Remove();
    m_language = language;
    const QString code = LanguageCode(language);
    // Stays true for Russian, which needs no file of ours.
    bool own = true;
    // The texts are written in Russian: only English needs a file of ours.
    if (language == InterfaceLanguage::English) {
        auto translator = std::make_unique<QTranslator>();
        own = translator->load(QStringLiteral(":/i18n/resotron_en.qm"));
        if (own) {
            QCoreApplication::installTranslator(translator.get());
            m_translators.push_back(std::move(translator));
        }
    }
    // Qt's own texts: «Отмена» on the standard buttons, the names of keys.
    auto qt = std::make_unique<QTranslator>();
    // A missing qtbase file only leaves m_qtTextsTranslated false; it does not change the result.
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        m_translators.push_back(std::move(qt));
        m_qtTextsTranslated = true;
    }
    return own;
}

} // namespace resotron
