/*
 * Turns a node tree into text lines and finds the node a named tap should hit. The dump walks the
 * tree parent first and builds each line from the class name, the common node values and a
 * type-specific extra. The tap search flattens the same tree into draw order, then scans it from
 * the end. Nothing is kept between calls, and a found target is a plain pointer to a node of the
 * tree.
 */
#include "host/NodeDump.h"

#include "engine/nodes/Node.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/Widget.h"

#include <cstdio>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace {

std::string describe(const engine::Node* node) {
    // The first matching cast decides, so a node reports one kind of extra. Other types give an
    // empty string, which dumpInto leaves out of the line.
    if (auto* text = dynamic_cast<const engine::ui::Text*>(node)) {
        return "text=\"" + text->getString() + "\"";
    }
    if (auto* text = dynamic_cast<const engine::ui::TextBMFont*>(node)) {
        return "text=\"" + text->getString() + "\"";
    }
    if (auto* button = dynamic_cast<const engine::ui::Button*>(node)) {
        std::string out = "image=" + button->getCurrentFile();
        if (!button->getTitleText().empty()) {
            out += " text=\"" + button->getTitleText() + "\"";
        }
        return out;
    }
    if (auto* image = dynamic_cast<const engine::ui::ImageView*>(node)) {
        return "image=" + image->getFile();
    }
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
        return "frame=" + sprite->getPictureName();
    }
    return "";
}

void dumpInto(const engine::Node* node, int depth, std::vector<std::string>& out) {
    // A position is relative to the parent, so the parent does the conversion; a node without one
    // is taken to be in world space already.
    const engine::Vec2 world = node->getParent()
                                   ? node->getParent()->convertToWorldSpace(node->getPosition())
                                   : node->getPosition();
    const engine::Size size = node->getContentSize();
    char head[256];
    // The fixed buffer takes only numbers. The name and texts, which can be of any length, are
    // joined as strings below.
    std::snprintf(head, sizeof head, " tag=%d visible=%d pos=(%.1f,%.1f) size=(%.1f,%.1f)",
                  node->getTag(), node->isVisible() ? 1 : 0, world.x, world.y, size.width,
                  size.height);
    std::string line(static_cast<std::size_t>(depth) * 2, ' ');
    line += NodeDump::className(node) + " \"" + node->getName() + "\"" + head;
    const std::string extra = describe(node);
    if (!extra.empty()) {
        line += " " + extra;
    }
    out.push_back(std::move(line));
    for (const engine::Node* child : node->getChildren()) {
        dumpInto(child, depth + 1, out);
    }
}

void collectTargets(engine::Node* node, const std::string& name,
                    std::vector<engine::Node*>& drawOrder) {
    const auto& children = node->getChildren();
    std::size_t i = 0;
    // Children below z order 0 are drawn before their parent, the others after it. The loop stops
    // at the first child of 0 or more, so it relies on the list being sorted: orders -1, 0, 2 give
    // child -1, the node, child 0, child 2.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        collectTargets(children[i], name, drawOrder);
    }
    drawOrder.push_back(node);
    for (; i < children.size(); ++i) {
        collectTargets(children[i], name, drawOrder);
    }
}

} // namespace

std::string NodeDump::className(const engine::Node* node) {
    if (!node) {
        return "";
    }
    // Dereferencing makes typeid report the object's real class rather than engine::Node.
    const char* mangled = typeid(*node).name();
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. If it fails, the
    // mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::vector<std::string> NodeDump::lines(const engine::Node* root) {
    std::vector<std::string> out;
    if (root) {
        dumpInto(root, 0, out);
    }
    return out;
}

engine::Node* NodeDump::findTouchTarget(engine::Node* root, const std::string& name) {
    std::vector<engine::Node*> drawOrder;
    collectTargets(root, name, drawOrder);
    // Going backwards meets the front-most node first. A match that is hidden or disabled is
    // passed over, so one of the same name behind it can still be returned. The root must not be
    // null here, unlike in lines().
    for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(*it);
        if (widget && widget->getName() == name && widget->isTouchEnabled() &&
            widget->isEnabled() && widget->isVisibleInHierarchy()) {
            return widget;
        }
    }
    return nullptr;
}
