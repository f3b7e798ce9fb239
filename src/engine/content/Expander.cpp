/*
 * Expands a library entry into plain elements by recursion. ExpandTemplate binds parameters to a
 * scope and hands the entry's root to ExpandElement, which substitutes attributes, expands the
 * children and asks TemplateOf whether the element stands for another template. If so, that
 * template is expanded in turn, Overlay lays the user's attributes and children over the result,
 * and FillSlot places what is left. `m_open` holds the chain of templates being expanded, which
 * limits the depth and lets a kit element refer to the engine's element of its own name.
 */
#include "engine/content/Expander.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "engine/content/ObjectLoader.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

constexpr std::size_t DeepestNesting = 40;

std::string Substituted(const ContentNode& node, std::string_view text, const Variables& scope) {
    try {
        // Substitute knows nothing of files, so its error is thrown again as a ContentError with
        // the place of the node.
        return Substitute(text, scope);
    } catch (const std::invalid_argument& error) {
        node.Fail(error.what());
    }
}

// The element without its children. An attribute that expands to nothing counts as not given.
ContentNode Head(const ContentNode& written, const Variables& scope) {
    ContentNode node{.Name = written.Name, .File = written.File, .Line = written.Line};
    node.Text = Substituted(written, written.Text, scope);
    for (const auto& [name, text] : written.Attributes) {
        if (name == "if" || name == "resource") continue;
        std::string value = Substituted(written, text, scope);
        // With `x` empty, a="${x}" is dropped and a reader's fallback applies, but a="" written
        // out is kept.
        if (text.empty() || !value.empty()) node.Attributes.push_back({name, std::move(value)});
    }
    return node;
}

void Repeat(const ContentNode& loop, Variables scope, const Expander::Visitor& visit) {
    // The loop's own attributes are expanded once, in the scope outside it. Head also drops `if`,
    // so AllowOnly accepts a loop that has one.
    const ContentNode head = Head(loop, scope);
    head.AllowOnly({"count", "as", "from"});
    const int from = head.Get("from", 0), count = head.Get<int>("count");
    // From 2 with a count of 3 gives 2, 3 and 4; a count of zero or less gives nothing. `scope` is
    // a copy, so the variable ends with the loop.
    for (int i = from; i < from + count; ++i) {
        scope[head.Get("as", "i")] = ToText(i);
        Expander::ForEachChild(loop, scope, visit);
    }
}

// Rows are parted by semicolons and their values by commas or else spaces; the last variable takes what is left.
void Each(const ContentNode& loop, Variables scope, const Expander::Visitor& visit) {
    const ContentNode head = Head(loop, scope);
    head.AllowOnly({"as", "in", "index"});
    const std::vector<std::string> names = Words(head.Get("as"));
    const std::string text = head.Get("in", "");
    int index = 0;
    // A single variable without semicolons takes one word per round. Otherwise as="x y" in="1 2; 3
    // 4 5" gives x=1, y=2 and then x=3, y="4 5".
    for (const std::string& row : names.size() == 1 && text.find(';') == text.npos ? Words(text) : Split(text, ';')) {
        // An empty row, such as one after a final semicolon, is skipped and does not use up an
        // index.
        if (Trim(row).empty()) continue;
        const std::vector<std::string> values = row.find(',') == row.npos ? Words(row) : Split(row, ',');
        if (names.empty() || values.size() < names.size()) loop.Fail("too few values in \"" + row + "\"");
        for (std::size_t i = 0; i < names.size(); ++i) scope[names[i]] = Trim(values[i]);
        for (std::size_t i = names.size(); i < values.size(); ++i) scope[names.back()] += " " + values[i];
        scope[head.Get("index", "index")] = ToText(index++);
        Expander::ForEachChild(loop, scope, visit);
    }
}

ContentNode* FindNamed(ContentNode& root, std::string_view path) {
    const std::size_t slash = path.find('/');
    // The search goes level by level, so the match nearest to the root wins. For "a/b" it settles
    // on the first a and looks for b only below that one.
    std::vector<ContentNode*> queue{&root};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (ContentNode& child : queue[i]->Children) {
            const std::string* name = child.FindAttribute("name");
            if (name && *name == path.substr(0, slash)) {
                return slash == path.npos ? &child : FindNamed(child, path.substr(slash + 1));
            }
            queue.push_back(&child);
        }
    }
    return nullptr;
}

// Moves `content` to the first <slot> in the tree, in its place.
bool FillSlot(ContentNode& node, std::vector<ContentNode>& content) {
    auto& children = node.Children;
    const auto slot = std::ranges::find(children, "slot", &ContentNode::Name);
    if (slot == children.end()) {
        // Direct children are looked at before deeper ones, and any_of stops at the first slot
        // filled.
        return std::ranges::any_of(children, [&](ContentNode& child) { return FillSlot(child, content); });
    }
    children.insert(children.erase(slot), std::move_iterator(content.begin()), std::move_iterator(content.end()));
    // What was moved from is emptied, so the caller cannot place it twice. With empty content the
    // call simply removes one slot.
    content.clear();
    return true;
}

// Lays what a <use> or an <edit> says over `target`. Answers the children that are new and not behaviours.
std::vector<ContentNode> Overlay(ContentNode& target, ContentNode changes) {
    for (const auto& [name, value] : changes.Attributes) target.Set(name, value);
    std::vector<ContentNode> added, behaviours;
    for (ContentNode& child : changes.Children) {
        ContentNode* changed = nullptr;
        if (child.Name == "edit") {
            changed = FindNamed(target, child.Get("name"));
            if (!changed) child.Fail("the template has no \"" + child.Get("name") + "\"");
            // The name only served to find the target. Left in place, it would be set on the
            // target by the nested Overlay and undo a rename.
            child.Erase("name");
            if (const std::string* name = child.FindAttribute("rename")) changed->Set("name", *name);
            child.Erase("rename");
        } else if (!std::isupper(child.Name.front())) {
            added.push_back(std::move(child));
        } else if (const auto same = std::ranges::find(target.Children, child.Name, &ContentNode::Name);
                   same != target.Children.end()) {
            changed = &*same;
        } else {
            behaviours.push_back(std::move(child));
        }
        if (changed) std::ranges::move(Overlay(*changed, std::move(child)), std::back_inserter(changed->Children));
    }
    // Appended only after the loop, so two new behaviours of the same name in one <use> stay
    // separate.
    std::ranges::move(behaviours, std::back_inserter(target.Children));
    return added;
}

bool HasSlot(const ContentNode& node) { return node.Name == "slot" || std::ranges::any_of(node.Children, HasSlot); }

}  // namespace

std::string Expander::Attribute(const ContentNode& node, std::string_view name, const Variables& scope) {
    return Substituted(node, node.Get(name), scope);
}

void Expander::ForEachChild(const ContentNode& parent, const Variables& outer, const Visitor& visit) {
    std::optional<Variables> inner;
    for (const ContentNode& child : parent.Children) {
        // Chosen anew for each child: a <let> is seen by the siblings after it and what they
        // contain, but not by those before it or by the parent. The scope is copied only once the
        // first <let> turns up.
        const Variables& scope = inner ? *inner : outer;
        if (child.Name == "param" || (child.Has("if") && !IsTrue(Attribute(child, "if", scope)))) continue;
        if (child.Name == "let") {
            const std::string value = Attribute(child, "value", scope);
            if (!inner) inner = outer;
            (*inner)[child.Get("name")] = value;
        } else if (child.Name == "repeat") {
            Repeat(child, scope, visit);
        } else if (child.Name == "each") {
            Each(child, scope, visit);
        } else {
            visit(child, scope);
        }
    }
}

ContentNode Expander::Expand(const Library::Entry& entry) {
    // Sounds, sprites and animations have elements of their own that may be called like the kit's.
    const std::string& root = entry.Node->Name;
    // Decided once from the root and then valid for the whole expansion.
    m_useKit = ObjectLoader::IsObjectElement(root) || root == "use" || root == "group" || Find("kit/" + root);
    // There is no caller here to give arguments, so a parameter without a default is an error.
    ContentNode arguments = {.File = entry.Node->File, .Line = entry.Node->Line};
    ContentNode node = ExpandTemplate(entry, arguments);
    // Slots that nobody filled are taken out one by one until none is left.
    for (std::vector<ContentNode> nothing; FillSlot(node, nothing);) {
    }
    if (ObjectLoader::IsObjectElement(node.Name) && !node.Has("name")) {
        // The last part of the path becomes the name: "ui/button" gives "button". Without a slash,
        // npos + 1 is 0 and the whole path is used.
        node.Set("name", entry.Path.substr(entry.Path.rfind('/') + 1));
    }
    return node;
}

// Takes the template's parameters out of `arguments`.
ContentNode Expander::ExpandTemplate(const Library::Entry& entry, ContentNode& arguments) {
    // The check comes before the push, so 41 templates can be open at once and the next one fails.
    if (m_open.size() > DeepestNesting) arguments.Fail("\"" + entry.Path + "\" uses itself");
    Variables scope = entry.Scope;
    for (const ContentNode& param : entry.Node->Children) {
        if (param.Name != "param") continue;
        const std::string name = param.Get("name");
        const bool useDefault = !arguments.Has(name) && param.Has("default");
        // Defaults are expanded in the scope built so far and may use parameters declared earlier.
        // With neither argument nor default, Get fails at the place of use.
        scope[name] = useDefault ? Attribute(param, "default", scope) : arguments.Get(name);
        // A parameter is erased so that Overlay does not write it on the result as an attribute.
        // `name` stays, since the result should bear it as well.
        if (name != "name") arguments.Erase(name);
    }
    m_open.push_back(&entry);
    ContentNode node = ExpandElement(*entry.Node, scope, true);
    m_open.pop_back();
    return node;
}

ContentNode Expander::ExpandElement(const ContentNode& written, const Variables& scope, bool isRoot) {
    ContentNode node = Head(written, scope);
    ForEachChild(written, scope, [&](const ContentNode& child, const Variables& childScope) {
        // Children are expanded in the scope they were written in, before the template is opened,
        // so they do not see its parameters.
        ContentNode expanded = ExpandElement(child, childScope, false);
        // A group with no attributes left is dissolved into its parent. Head removes `if`, so a
        // group that has only a condition dissolves too.
        if (expanded.Name != "group" || !expanded.Attributes.empty())
            return node.Children.push_back(std::move(expanded));
        std::ranges::move(expanded.Children, std::back_inserter(node.Children));
    });
    const Library::Entry* used = TemplateOf(node);
    if (!used) return node;

    // A template that is itself a use of another passes that one's slot on.
    if (isRoot && !HasSlot(node)) node.Children.push_back({.Name = "slot"});
    ContentNode result = ExpandTemplate(*used, node);
    // Errors about the result's root then point at the place of use rather than into the template.
    result.File = node.File;
    result.Line = node.Line;
    // Set before Overlay, so a name on the <use> still wins. A root is left unnamed here: if "ok"
    // is itself a <use> of "button", a <use> of "ok" is to be called "ok", not "button".
    if (!isRoot && node.Name == "use" && !result.Has("name") && ObjectLoader::IsObjectElement(result.Name)) {
        result.Set("name", used->Path.substr(used->Path.rfind('/') + 1));
    }
    std::vector<ContentNode> added = Overlay(result, std::move(node));
    if (!FillSlot(result, added)) std::ranges::move(added, std::back_inserter(result.Children));
    return result;
}

const Library::Entry* Expander::Find(std::string_view path) const {
    for (const Library* library : m_libraries) {
        if (const Library::Entry* entry = library->Find(path)) return entry;
    }
    return nullptr;
}

const Library::Entry* Expander::TemplateOf(ContentNode& node) const {
    if (node.Name == "use" && node.Has("template")) {
        const Library::Entry* entry = Find(node.Get("template"));
        if (!entry) node.Fail("there is no template \"" + node.Get("template") + "\"");
        // Erased so that Overlay does not copy it to the result.
        node.Erase("template");
        return entry;
    }
    if (!m_useKit || std::isupper(node.Name.front())) return nullptr;
    // Inside its own file a kit element is the engine's element of that name.
    const Library::Entry* entry = Find("kit/" + node.Name);
    return entry == m_open.back() ? nullptr : entry;
}

}  // namespace engine
