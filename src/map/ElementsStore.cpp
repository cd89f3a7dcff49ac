// Reading, merging and rewriting the store, and the scene objects' map.
#include "map/ElementsStore.h"

#include "base/UserFolders.h"
#include "map/ElementsFile.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

struct StoredLine {
    std::string text;
    bool reads = false;
    ImportedBody body;
};

// The store's lines; false when it exists but cannot be read.
bool readStore(const std::string& folder, std::vector<StoredLine>& lines, std::string& why) {
    std::ifstream in(elementStoreFile(folder));
    if (!in) {
        FILE* probe = fopen(elementStoreFile(folder).c_str(), "rb");
        if (!probe)
            return true; // no store yet
        fclose(probe);
        why = "cannot read " + elementStoreFile(folder);
        return false;
    }
    for (std::string text; std::getline(in, text);) {
        StoredLine line;
        line.text = text;
        line.reads = readElementLine(text, line.body).empty();
        lines.push_back(line);
    }
    return true;
}

bool writeAtomically(const std::string& file, const std::string& text, std::string& why) {
    const std::string temporary = file + ".new";
    FILE* out = fopen(temporary.c_str(), "wb");
    bool written = out && fwrite(text.data(), 1, text.size(), out) == text.size();
    if (out)
        written = (fclose(out) == 0) && written;
    if (written && rename(temporary.c_str(), file.c_str()) == 0)
        return true;
    remove(temporary.c_str());
    why = "cannot write " + file;
    return false;
}

// Writes the store's lines and the map made from those that read.
bool writeStore(const std::string& folder, const std::vector<StoredLine>& lines,
                StoreChange& change, std::string& why) {
    if (!makeFolders(folder, why))
        return false;
    std::string text;
    std::vector<ImportedBody> bodies;
    for (const StoredLine& line : lines) {
        text += line.text + "\n";
        if (line.reads)
            bodies.push_back(line.body);
    }
    change.stored = bodies.size();
    // The map first: a store newer than its map would show bodies the user already took away.
    return writeAtomically(storedBodiesMapFile(folder), storedBodiesMap(bodies), why) &&
           writeAtomically(elementStoreFile(folder), text, why);
}

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += (static_cast<unsigned char>(c) < 32) ? ' ' : c;
        }
    }
    return out;
}

std::string number(double value) {
    char text[32];
    snprintf(text, sizeof(text), "%.13g", value);
    return text;
}

// A radius from the absolute magnitude at a typical albedo of 0.15 (D = 1329 km / sqrt(p) *
// 10^(-H/5)); a comet's nucleus, hidden in its coma, is taken as 2 km.
double radiusKm(const ImportedBody& body) {
    if (body.comet || !std::isfinite(body.magnitude))
        return 2.0;
    return 0.5 * 1329.0 / std::sqrt(0.15) * std::pow(10.0, -body.magnitude / 5.0);
}

void appendBody(std::ostringstream& map, const ImportedBody& body) {
    const std::string name = escaped(body.name);
    const KeplerElements& k = body.elements;
    const double r = radiusKm(body), scale = std::sqrt(r) / 10.0;
    map << "<animatedmesh file=\"meshes/anchor.irrmesh\">\n  <object>\n    <name value=\"" << name
        << "_Carrier\"/>\n  </object>\n  <orbit>\n    <scale value=\"solar\"/>\n"
        << "    <elements epoch=\"" << number(k.epochJd) << "\" a=\"" << number(k.a) << "\" e=\""
        << number(k.e) << "\" i=\"" << number(k.i) << "\" node=\"" << number(k.node) << "\" peri=\""
        << number(k.peri) << "\" m=\"" << number(k.m) << "\" n=\"" << number(k.n)
        << "\"/>\n  </orbit>\n</animatedmesh>\n";
    map << "<animatedmesh file=\"meshes/sphere_lo.obj\">\n  <object>\n    <name value=\"" << name
        << "\"/>\n    <parent value=\"" << name << "_Carrier\"/>\n"
        << "    <rotation x=\"180\" y=\"0\" z=\"0\"/>\n    <scale x=\"" << number(scale)
        << "\" y=\"" << number(scale) << "\" z=\"" << number(scale) << "\"/>\n"
        << "    <radius km=\"" << number(r) << "\"/>\n  </object>\n  <material>\n"
        << "    <type value=\"EMT_SOLID\"/>\n    <flag name=\"EMF_LIGHTING\" value=\"ON\"/>\n"
        << "    <flag name=\"EMF_NORMALIZE_NORMALS\" value=\"ON\"/>\n"
        << "    <texture file=\"textures/minor_rock.jpg\" layer=\"0\"/>\n"
        << "    <specularcolor r=\"0\" g=\"0\" b=\"0\" a=\"1\" layer=\"0\"/>\n  </material>\n";
    if (body.comet)
        map << "  <comet>\n    <coma texture=\"textures/comet_coma.png\" size=\"8\"/>\n"
            << "    <tail texture=\"textures/comet_tail.png\" length=\"40\"/>\n  </comet>\n";
    map << "</animatedmesh>\n";
}

} // namespace

std::string elementStoreFile(const std::string& folder) {
    return folder + "/elements.txt";
}

std::string storedBodiesMapFile(const std::string& folder) {
    return folder + "/elements.xml";
}

bool addToElementStore(const std::string& folder, const std::vector<ImportedBody>& bodies,
                       StoreChange& change, std::string& why) {
    std::vector<StoredLine> lines;
    if (!readStore(folder, lines, why))
        return false;
    for (const ImportedBody& body : bodies) {
        StoredLine fresh{body.sourceLine, true, body};
        bool replaced = false;
        for (StoredLine& line : lines)
            if (line.reads && line.body.designation == body.designation) {
                line = fresh;
                replaced = true;
                break;
            }
        if (replaced)
            ++change.replaced;
        else {
            lines.push_back(fresh);
            ++change.added;
        }
    }
    return writeStore(folder, lines, change, why);
}

bool removeFromElementStore(const std::string& folder, const std::string& which,
                            StoreChange& change, std::string& why) {
    std::vector<StoredLine> lines, kept;
    if (!readStore(folder, lines, why))
        return false;
    for (StoredLine& line : lines) {
        if (line.reads && (line.body.name == which || line.body.designation == which))
            ++change.removed;
        else
            kept.push_back(line);
    }
    return change.removed == 0 || writeStore(folder, kept, change, why);
}

std::string storedBodiesMap(const std::vector<ImportedBody>& bodies) {
    std::ostringstream map;
    map << "<?xml version=\"1.0\"?>\n<!-- The comets and asteroids the user added: made from "
           "elements.txt by the program. -->\n<map>\n";
    for (const ImportedBody& body : bodies)
        appendBody(map, body);
    map << "</map>\n";
    return map.str();
}
