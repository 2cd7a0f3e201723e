#pragma once

// The languages a game offers, with their display names.

#include <string>
#include <vector>

#include "framework/text/LanguageUtility.h"
#include "framework/text/LocaString.h"

namespace framework {

class LanguageConfig {
  public:
    struct Entry {
        std::string m_Comment;
        bool available = true;
        LocaString languageString;          // the language's display name
        std::vector<LanguageId> languages;  // the language ids this entry covers
    };

    std::vector<Entry> m_Languages;

    // The available entries, as a new list in array order.
    std::vector<const Entry*> languages() const;
    // The first entry whose `languages` contain `language`; none: the first entry of the array.
    // Needs at least one entry: without any, null is returned and an error logged.
    const Entry* FindLanguage(LanguageId language) const;
};

}  // namespace framework
