/*
 * Turns XML property lists into Value trees and back by way of libplist. Both readers fetch bytes
 * through Files and share one parser, which copies everything out of the libplist tree before
 * freeing it. Input that is missing or malformed becomes a null Value that still carries the
 * list's name as its origin. Saving builds a libplist tree whose containers own their items, so
 * freeing the root frees it all.
 */
#include "engine/storage/PropertyList.h"

#include <plist/plist.h>

#include <climits>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// libplist recurses over the nesting and so do we; these keep both well within the stack.
constexpr size_t kLargestSavedList = size_t{64} * 1024;
constexpr int kDeepestNesting = 32;

using Tree = std::unique_ptr<void, decltype(&plist_free)>;
// For memory that libplist hands over to its caller, which has to go back through free().
template <class T>
using Allocated = std::unique_ptr<T, decltype([](T* memory) { std::free(memory); })>;
using Origin = std::shared_ptr<const std::string>;

// Turns a getter with an out parameter into one that returns. The result starts as zero or null,
// and stays so if the getter writes nothing.
template <class T>
T take(void (*getter)(plist_t, T*), plist_t node) {
    T result{};
    getter(node, &result);
    return result;
}

Value fromNode(plist_t node, const Origin& origin, int depth);

Value::Dictionary fromDictionary(plist_t node, const Origin& origin, int depth) {
    Value::Dictionary dictionary;
    const Allocated<void> cursor(take(plist_dict_new_iter, node));
    while (true) {
        char* text = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, cursor.get(), &text, &item);
        const Allocated<char> key(text);
        // The end of the dictionary shows as a null key or item. The key is a copy to be freed
        // here, but the item still belongs to the tree.
        if (!key || !item) return dictionary;
        dictionary[key.get()] = fromNode(item, origin, depth + 1);
    }
}

Value fromNode(plist_t node, const Origin& origin, int depth) {
    Value value;
    // The root has depth 0, so depth 32 is the last that is read. Anything deeper counts as no
    // node, which gives null and ends the recursion.
    switch (depth > kDeepestNesting ? PLIST_NONE : plist_get_node_type(node)) {
        case PLIST_BOOLEAN: value = take(plist_get_bool_val, node) != 0; break;
        case PLIST_REAL: value = take(plist_get_real_val, node); break;
        case PLIST_UINT: {
            // The getter is unsigned, so -1 arrives as 2^64 - 1 and the cast restores it. A number
            // beyond int, such as 3000000000, is left null and not wrapped.
            const auto number = static_cast<int64_t>(take(plist_get_uint_val, node));
            if (number >= INT_MIN && number <= INT_MAX) value = static_cast<int>(number);
            break;
        }
        case PLIST_STRING:
            if (const Allocated<char> text{take(plist_get_string_val, node)}) value = std::string(text.get());
            break;
        case PLIST_ARRAY: {
            Value::Array array;
            for (uint32_t i = 0; i < plist_array_get_size(node); ++i) {
                array.push_back(fromNode(plist_array_get_item(node, i), origin, depth + 1));
            }
            value = std::move(array);
            break;
        }
        case PLIST_DICT: value = fromDictionary(node, origin, depth); break;
        default: break;
    }
    // Done for null values too, and all values of one list share a single string.
    value.setOrigin(origin);
    return value;
}

Value parse(const std::optional<std::string>& bytes, std::string_view name) {
    plist_t root = nullptr;
    if (bytes) plist_from_xml(bytes->data(), static_cast<uint32_t>(bytes->size()), &root);
    if (bytes && !root) logLine("{} is not a property list", name);
    // Without a root the node type is none, and the result null. The temporary tree lives until
    // the whole expression is done, so it outlasts the copying.
    return fromNode(Tree(root, plist_free).get(), std::make_shared<std::string>(name), 0);
}

/// Null values are left out.
struct ToNode {
    // Reached only for a null root, since the containers skip null items.
    plist_t operator()(std::monostate) const { return nullptr; }
    plist_t operator()(bool flag) const { return plist_new_bool(flag ? 1 : 0); }
    // A negative number wraps here, and fromNode() undoes it.
    plist_t operator()(int number) const { return plist_new_uint(static_cast<uint64_t>(number)); }
    plist_t operator()(double number) const { return plist_new_real(number); }
    plist_t operator()(const std::string& text) const { return plist_new_string(text.c_str()); }
    plist_t operator()(const Value::Array& array) const {
        plist_t node = plist_new_array();
        for (const Value& item : array) {
            // Skipping moves later items up: [1, null, 3] is saved as [1, 3].
            if (!item.isNull()) plist_array_append_item(node, std::visit(*this, item.content()));
        }
        return node;
    }
    plist_t operator()(const Value::Dictionary& dictionary) const {
        plist_t node = plist_new_dict();
        for (const auto& [key, item] : dictionary) {
            if (!item.isNull()) plist_dict_set_item(node, key.c_str(), std::visit(*this, item.content()));
        }
        return node;
    }
};

}  // namespace

Value readPackagedList(std::string_view name) {
    return parse(files().read(name), name);
}

Value readSavedList(std::string_view name) {
    return parse(files().readSaved(name, kLargestSavedList), name);
}

bool saveList(std::string_view name, const Value& list) {
    const Tree root(std::visit(ToNode{}, list.content()), plist_free);
    char* text = nullptr;
    uint32_t length = 0;
    plist_to_xml(root.get(), &text, &length);
    const Allocated<char> xml(text);
    // If no XML was made, the file already saved is left alone.
    return xml && files().save(name, {xml.get(), length});
}

}  // namespace engine
