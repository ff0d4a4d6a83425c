#pragma once

#include "Tools/Types.h"
#include "engine/ui/Button.h"

namespace pelmora {

/// The page with the switches for effects and music, and a flag for each language.
class SettingsPage final : public Layout {
public:
    /// `askForLanguage` is given the code of a language other than the one in force.
    SettingsPage(Size size, std::function<void(const std::string&)> askForLanguage);

private:
    void addSoundRow(int row, std::string_view name, bool on, std::function<void(bool on)> turn);
    void addLanguageColumn(int column, const std::string& code);

    std::function<void(const std::string&)> askForLanguage_;
    std::vector<Listener> flagListeners_;
};

}  // namespace pelmora
