/*
 * Looks up entries of m_Languages in array order. Both methods return pointers into that vector,
 * so a change that moves or removes its entries leaves them dangling.
 */
#include "framework/text/LanguageConfig.h"

#include <algorithm>

#include "platform/Log.h"

namespace framework {

std::vector<const LanguageConfig::Entry*> LanguageConfig::languages() const {
    std::vector<const Entry*> result;
    for (const Entry& entry : m_Languages) {
        if (entry.available) {
            result.push_back(&entry);
        }
    }
    return result;
}

const LanguageConfig::Entry* LanguageConfig::FindLanguage(LanguageId language) const {
    for (const Entry& entry : m_Languages) {
        if (std::find(entry.languages.begin(), entry.languages.end(), language) !=
            entry.languages.end()) {
            return &entry;
        }
    }
    if (m_Languages.empty()) {
        engine::Log::Error("LanguageConfig.FindLanguage: the config has no languages.");
        return nullptr;
    }
    // Like the search above, the fallback ignores `available`, so it can be an entry that
    // languages() leaves out.
    return &m_Languages.front();
}

}  // namespace framework
