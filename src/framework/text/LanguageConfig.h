#pragma once

// The languages a game offers, with their display names; a data asset:
//
//   {"type": "LanguageConfig", "m_Languages": [
//     {"m_Comment": "English", "languageString": "data/text/lang_en.json",
//      "languages": ["None", "ENUS", "ENGB"]}, ...]}

#include <string>
#include <vector>

#include "framework/text/LanguageUtility.h"
#include "framework/text/LocaString.h"
#include "platform/DataAsset.h"

namespace framework {

class LanguageConfig : public engine::DataAsset {
    ENGINE_DATA_ASSET(LanguageConfig)
  public:
    struct Entry {
        std::string m_Comment;
        bool available = true;
        LocaString languageString;          // the language's display name
        std::vector<LanguageId> languages;  // the language ids this entry covers

        template <class V>
        void Fields(V& v) {
            v("m_Comment", m_Comment);
            v("available", available);
            v("languageString", languageString);
            v("languages", languages);
        }
    };

    template <class V>
    void Fields(V& v) {
        v("m_Languages", m_Languages);
    }

    std::vector<Entry> m_Languages;

    // The available entries, as a new list in array order.
    std::vector<const Entry*> languages() const;
    // The first entry whose `languages` contain `language`; none: the first entry of the array.
    // Needs at least one entry: without any, null is returned and an error logged.
    const Entry* FindLanguage(LanguageId language) const;
};

}  // namespace framework
