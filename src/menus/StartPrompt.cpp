/*
 * Hides until five seconds pass without a call to putOff(), then appears and sways.
 */
#include "menus/StartPrompt.h"

#include "Tools/MokliHelper.h"
#include "menus/ViewSpace.h"

namespace pelmora {
namespace {

constexpr float kPatienceSeconds = 5;

}  // namespace

StartPrompt::StartPrompt() : Sprite(languageSuffix() == "cn" ? "start_prompt.png" : "start_prompt_en.png") {
    setRotation(-30.8f);
    setOpacity(229);
    setScale(-1);
    putOff();
}

void StartPrompt::putOff() {
    setVisible(false);
    // Ends a sway or an earlier wait, so that waits never pile up.
    stopActions();
    run(sequence(delay(kPatienceSeconds), [this] { showStartPrompt(); }));
}

void StartPrompt::showStartPrompt() {
    // A sway stopped midway leaves an offset, which this undoes.
    setPosition(screenAt(0.67f, 0.325f));
    setVisible(true);
    run(beckon(Vec2{5, -5} * sizeScale()));
}

}  // namespace pelmora
