#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "files/FileResult.h"

// An SGF game tree held whole: every node with all its properties in the order read,
// unknown ones included, and every variation. Kept compact for files of a million moves:
// a node is four numbers, a property two, and all values live in one byte pool (a count,
// then each value as its length and bytes). Values are UTF-8 text with the format's
// escapes resolved.
class GameTree {
public:
    using Node = std::uint32_t;
    static constexpr Node kNoNode = 0xFFFFFFFFu;
    // A text of more nodes is refused: each node costs its numbers whatever the file
    // spends on it, and a file of bare ";" would otherwise take sixteen times its size.
    static constexpr std::size_t kMostNodes = 5'000'000;
    // Nor a node of more values: a full board of set-up stones and marks is a few thousand.
    static constexpr std::size_t kMostValuesInNode = 100'000;

    // A tree of one root without properties.
    GameTree();

    static constexpr Node root() { return 0; }
    std::size_t nodeCount() const { return nodes_.size(); }
    Node parent(Node n) const { return nodes_[n].parent; }
    Node firstChild(Node n) const { return nodes_[n].firstChild; }
    Node nextSibling(Node n) const { return nodes_[n].nextSibling; }
    std::vector<Node> children(Node n) const;

    // The short form of an identifier as spelt: its capitals ("AddBlack" is AB).
    static std::string shortId(std::string_view spelt);

    // Properties of a node by position.
    std::size_t propertyCount(Node n) const;
    std::string_view id(Node n, std::size_t i) const;
    // The identifier as the file spelt it ("AddBlack" for AB), for messages.
    std::string_view rawId(Node n, std::size_t i) const;
    std::vector<std::string> values(Node n, std::size_t i) const;
    // Position of the first property `id` of the node, or -1.
    int find(Node n, std::string_view id) const;
    bool has(Node n, std::string_view id) const { return find(n, id) >= 0; }
    // The first value of the first property `id`, or empty.
    std::string value(Node n, std::string_view id) const;

    // Whether any node may hold a property `id` (one was read or set at some time).
    bool mentions(std::string_view id) const;

    // Replaces the values of the first property `id` where it stands, or adds it last.
    void set(Node n, std::string_view id, const std::vector<std::string>& values);
    // Adds a property `id` after the node's others, whether or not it has one already.
    void add(Node n, std::string_view id, const std::vector<std::string>& values);
    // Takes every property `id` off the node.
    void remove(Node n, std::string_view id);
    // A new node without properties: the first child of `parent` when `first`, else the
    // last.
    Node addChild(Node parent, bool first);
    // Makes `n` the first child of its parent, the other children keeping their order.
    void promote(Node n);
    // Swaps `n` with the child of its parent before it (`earlier`) or after it; false when
    // there is none there.
    bool moveChild(Node n, bool earlier);
    // Takes `n` and all below it out of its parent's children. Its nodes stay in the pool,
    // reached from nowhere: numbers of the other nodes do not change, and nothing that walks
    // from the root (Format, a line) meets them again.
    void detach(Node n);
    // Puts a node `detach` took out back among its parent's children, at position `index`
    // (or last), so that an edit undone leaves the tree as it was.
    void attach(Node n, std::size_t index);
    // The position of `n` among its parent's children (0 for the root).
    std::size_t childIndex(Node n) const;

    // Line of node `n` in the text it was read from (1 for a tree not read).
    int line(Node n) const;

    // Parses the first game tree of `text` (UTF-8, after charset conversion). Text before
    // the first "(;" and after that tree is not read. Malformed text is refused with a
    // message naming the fault and its line.
    static FileResult Parse(std::string_view text, GameTree& tree);
    // Every game tree of a text that holds several (a collection), in order: each with
    // its text and the outcome of parsing it, so that one malformed game leaves the
    // others readable. A game's end is found by its parentheses; one left open runs to
    // the end of the text. Lines are counted from the start of the whole text.
    struct Piece;
    static std::vector<Piece> ParseCollection(std::string_view text);
    // A node's properties as (identifier, values), in order.
    using Properties = std::vector<std::pair<std::string, std::vector<std::string>>>;
    Properties properties(Node n) const;
    // The tree as SGF text: one node a line, variations in parentheses. Nodes named in
    // `replaced` are written with the properties given there instead of their own, so
    // that a save can change a few nodes without copying a large tree.
    std::string Format(const std::vector<std::pair<Node, Properties>>& replaced = {}) const;

private:
    friend class TreeParser;
    static FileResult parseAt(std::string_view text, int firstLine, GameTree& tree);
    struct NodeData {
        Node parent, firstChild, nextSibling;
        std::uint32_t firstProperty;  // kNoNode when the node has none
    };
    struct Property {
        std::uint32_t id;      // index into ids_; kLast set on the node's last property
        std::uint32_t values;  // offset of the values in pool_
    };
    static constexpr std::uint32_t kLast = 0x80000000u;

    std::uint32_t idIndex(std::string_view id);
    std::uint32_t addValues(const std::vector<std::string>& values);
    std::vector<Property> propertiesOf(Node n) const;
    void setProperties(Node n, const std::vector<Property>& props);

    std::vector<NodeData> nodes_;
    std::vector<Property> properties_;
    std::string pool_;
    std::vector<std::string> ids_;     // identifiers as spelt
    std::vector<std::string> shortIds_;  // the same, capitals only
    std::unordered_map<std::string, std::uint32_t> idLookup_;  // index of each in ids_
    // Lines between each node and the one before it, for messages; 255 means "see
    // longLines_", which holds (node, lines) for the rare long gaps.
    std::vector<std::uint8_t> lineSteps_;
    std::vector<std::pair<Node, std::uint32_t>> longLines_;
    // The node whose properties are the last entries of properties_, when known.
    Node grown_ = kNoNode;
};

struct GameTree::Piece {
    std::string_view text;
    FileResult result;
    GameTree tree;  // as Parse leaves it: a bare root when the result is a failure
};

// The format's escapes: "]" and "\" get a backslash.
std::string SgfEscaped(std::string_view text);
