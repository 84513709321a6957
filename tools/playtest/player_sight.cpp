// What the player sees: the layers, the visible objects and the picture itself.
#include "core/layer_manager.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "playtest/player.h"

namespace playtest {

std::vector<std::string> Player::Stack() {
    // The first manager found in the tree speaks for the game; without one the stack is empty, and
    // Top gives an empty text.
    const auto managers = SceneRoot().GetAllInTree<lexivo::LayerManager>();
    return managers.empty() ? std::vector<std::string>() : managers.front()->StackNames();
}

std::string Player::Top() {
    const std::vector<std::string> names = Stack();
    return names.empty() ? "" : names.back();
}

std::vector<Seen> Player::Tree() {
    Start();
    return LookAtScene();
}

bool Player::IsVisible(std::string_view name) {
    Start();
    return !LookFor(name).empty();
}

Seen Player::See(std::string_view name) {
    Start();
    const std::vector<Seen> found = LookFor(name);
    if (found.empty()) Fail(fmt::format("Nothing visible is named \"{}\"", name));
    // LookFor puts the topmost first, so of several objects with one name this is the uppermost.
    return found.front();
}

std::string Player::TextOf(std::string_view name) {
    const Seen holder = See(name);
    for (const Seen& seen : Tree()) {
        // The tree order decides: a holder with two labels gives the text of the one that comes
        // first in the tree.
        if (seen.text && seen.object->IsWithin(*holder.object)) return *seen.text;
    }
    Fail(holder.path + " shows no text");
}

bool Player::ShowsText(std::string_view part) {
    return std::ranges::any_of(
        Tree(), [part](const Seen& seen) { return seen.text && seen.text->find(part) != std::string::npos; });
}

// Most runs never ask for a picture, and so need no OpenGL.
engine::Bitmap Player::Picture() {
    Start();
    if (!m_Renderer) {
        // The old window must go before the new one is made; the assignment alone would build the
        // new one while the old still stood. The renderer is made last because it is built on the
        // window.
        m_Window.reset();
        m_Window = std::make_unique<engine::Window>(engine::Window::Options{.size = m_Options.size, .offscreen = true});
        m_Renderer = std::make_unique<engine::Renderer>(*m_Window);
    }
    // The scene is drawn afresh for each picture, so the pixels read next show the frame as it
    // stands now.
    m_Renderer->Draw();
    return m_Window->ReadPixels();
}

void Player::Shot(const std::filesystem::path& pngFile) {
    if (!Picture().SavePng(pngFile)) throw std::runtime_error("The picture cannot be written to " + pngFile.string());
}

}  // namespace playtest
