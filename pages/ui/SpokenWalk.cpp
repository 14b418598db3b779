/*
 * Holds a page script as text and hands it out as a QString. Once run in a page, the script leaves
 * one function on window, which walks a node's subtree in document order and collects pairs of
 * kind and text. An element that is not shown ends the walk of its branch, while visibility is
 * tested at each text node, because a visible child may sit inside a hidden parent. Block
 * elements, line breaks and pictures put a gap between their neighbours, so that words on either
 * side do not run together.
 */
#include "pages/ui/SpokenWalk.h"

namespace talvoro {

namespace {

// The kinds are 't', 'sup', 'sub' and 'gap': "x<sup>2</sup>" gives ['t', 'x'], ['sup', '2'].
// Neighbouring texts of one kind merge, gaps do not, so several gaps may follow each other. Once
// inside raised or lowered text the kind stays, whatever is nested there. A formula without
// alttext is walked child by child. Running the script twice in one page changes nothing, since it
// returns when its function exists.
const char kWalk[] = R"js(
(function () {
    if (window.talvoroSpokenPieces) {
        return;
    }
    var unshown = /^(script|style|template|input|select|textarea|head)$/;
    var pictures = /^(img|area)$/;
    var raisedOf = { sup: 'sup', sub: 'sub' };
    // Of a formula's raised or lowered parts, the first child is the base and the others are
    // said as raised or lowered text.
    var formulaParts = { msup: ['sup'], msub: ['sub'], msubsup: ['sub', 'sup'] };

    function push(pieces, kind, text) {
        var last = pieces[pieces.length - 1];
        if (last && last[0] === kind && kind !== 'gap') {
            last[1] += text;
        } else {
            pieces.push([kind, text]);
        }
    }
    function visible(element) {
        return getComputedStyle(element).visibility === 'visible';
    }
    function walk(node, pieces, kind) {
        if (node.nodeType === 3) {
            if (node.parentElement && visible(node.parentElement)) {
                push(pieces, kind, node.data);
            }
            return;
        }
        if (node.nodeType !== 1) {
            return;
        }
        var name = node.localName;
        if (unshown.test(name) || node.getAttribute('aria-hidden') === 'true') {
            return;
        }
        var style = getComputedStyle(node);
        if (style.display === 'none' || style.opacity === '0' || style.fontSize === '0px') {
            return;
        }
        // Of a closed disclosure only its summary is shown.
        if (name === 'details' && !node.open) {
            var summary = node.querySelector(':scope > summary');
            if (summary) {
                walk(summary, pieces, kind);
            }
            return;
        }
        var said = pictures.test(name) ? node.getAttribute('alt')
                   : name === 'math' ? node.getAttribute('alttext') : null;
        if (said !== null || pictures.test(name) || name === 'br') {
            if (said && visible(node)) {
                push(pieces, 'gap', '');
                push(pieces, kind, said);
            }
            push(pieces, 'gap', '');
            return;
        }
        var block = !/^inline/.test(style.display) && style.display !== 'contents';
        if (block) {
            push(pieces, 'gap', '');
        }
        var parts = formulaParts[name];
        Array.prototype.forEach.call(parts ? node.children : node.childNodes, function (child, n) {
            var childKind = parts && n > 0 ? (parts[n - 1] || kind) : (raisedOf[name] || kind);
            walk(child, pieces, kind === 't' ? childKind : kind);
        });
        if (block) {
            push(pieces, 'gap', '');
        }
    }
    window.talvoroSpokenPieces = function (node) {
        var pieces = [];
        if (node) {
            walk(node, pieces, 't');
        }
        return pieces;
    };
})();
)js";

} // namespace

const QString& spokenWalkScript() {
    // Converted on the first call and kept, so the returned reference stays valid.
    static const QString script = QString::fromUtf8(kWalk);
    return script;
}

} // namespace talvoro
