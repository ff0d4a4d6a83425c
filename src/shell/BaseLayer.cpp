/*
 * Sends the host showEndGameDialog on the back key and ignores other keys.
 */
#include "shell/BaseLayer.h"

#include "Tools/JavaHelper.h"

namespace pelmora {

BaseLayer::BaseLayer(Size size)
    : Layer(size), backKey_(listenForKeys([](Key key) {
          if (key == Key::Back) tellHost("showEndGameDialog");
      })) {}

}  // namespace pelmora
