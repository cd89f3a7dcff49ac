// The star sky node: vertices made once from the catalogue, drawn each frame round the camera.
#include "objects/StarSky.h"

#include "base/Log.h"
#include "objects/StarLook.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace irr;

namespace {

bool figuresShown = false;

// 16-bit indices reach vertex 65535: the brightest that many stars are drawn.
constexpr std::size_t maxStars = 65535;
const video::SColor figureColour(255, 40, 70, 125);
const video::SColor nameColour(255, 110, 140, 200);

video::S3DVertex skyVertex(const Vec3d& direction, video::SColor colour) {
    return video::S3DVertex(toFloat(direction), core::vector3df(0, 1, 0), colour,
                            core::vector2df(0, 0));
}

// A soft round spot, white in the middle and black at the rim, added to what is behind it.
video::ITexture* glowTexture(video::IVideoDriver* driver) {
    const io::path name = "star-glow";
    if (video::ITexture* known = driver->findTexture(name))
        return known;
    constexpr u32 size = 64;
    video::IImage* image =
        driver->createImage(video::ECF_A8R8G8B8, core::dimension2d<u32>(size, size));
    if (!image)
        return nullptr;
    for (u32 y = 0; y < size; ++y)
        for (u32 x = 0; x < size; ++x) {
            const float dx = (x + 0.5f) / size * 2.0f - 1.0f, dy = (y + 0.5f) / size * 2.0f - 1.0f;
            const float r2 = dx * dx + dy * dy;
            const float fall = r2 >= 1.0f ? 0.0f : std::exp(-5.0f * r2) * (1.0f - r2);
            const u32 level = static_cast<u32>(255.0f * fall);
            image->setPixel(x, y, video::SColor(255, level, level, level));
        }
    video::ITexture* texture = driver->addTexture(name, image);
    image->drop();
    return texture;
}

struct Glow {
    core::vector3df direction;
    f32 radius; // tangent of the angular radius
    video::SColor colour;
};

struct Label {
    core::vector3df direction;
    core::stringw text;
};

class StarSkyNode : public scene::ISceneNode {
  public:
    StarSkyNode(scene::ISceneManager* manager, const StarCatalogue& catalogue)
        : ISceneNode(manager->getRootSceneNode(), manager, -1) {
        setAutomaticCulling(scene::EAC_OFF);
        for (video::SMaterial* m : {&pointMaterial, &figureMaterial, &glowMaterial}) {
            m->Lighting = false;
            m->ZBuffer = video::ECFN_NEVER; // no depth test: the sky is behind everything
            m->ZWriteEnable = false;
            m->BackfaceCulling = false;
        }
        // Each star is a triangle with its three corners on it, drawn as its corners.
        pointMaterial.PointCloud = true;
        for (scene::SMeshBuffer*& buffer : pointBuffers) {
            buffer = new scene::SMeshBuffer();
            buffer->setHardwareMappingHint(scene::EHM_STATIC);
        }
        glowMaterial.MaterialType = video::EMT_TRANSPARENT_ADD_COLOR;
        glowMaterial.setTexture(0, glowTexture(manager->getVideoDriver()));
        addStars(catalogue);
        addFigures(catalogue);
    }

    ~StarSkyNode() override {
        for (scene::SMeshBuffer* buffer : pointBuffers) {
            SceneManager->getVideoDriver()->removeHardwareBuffer(buffer);
            buffer->drop();
        }
    }

    void OnRegisterSceneNode() override {
        if (IsVisible)
            SceneManager->registerNodeForRendering(this, scene::ESNRP_SKY_BOX);
        ISceneNode::OnRegisterSceneNode();
    }

    void render() override {
        scene::ICameraSceneNode* camera = SceneManager->getActiveCamera();
        if (!camera)
            return;
        video::IVideoDriver* driver = SceneManager->getVideoDriver();
        const f32 radius = camera->getFarValue() * 0.5f;
        core::matrix4 world;
        world.setScale(radius);
        world.setTranslation(camera->getAbsolutePosition());
        driver->setTransform(video::ETS_WORLD, world);
        if (figuresShown)
            drawFigures(driver);
        drawPoints(driver);
        drawGlows(driver, camera);
        if (figuresShown)
            drawNames(camera, radius);
    }

    const core::aabbox3d<f32>& getBoundingBox() const override { return box; }
    u32 getMaterialCount() const override { return 1; }
    video::SMaterial& getMaterial(u32) override { return pointMaterial; }
    scene::ESCENE_NODE_TYPE getType() const override { return starSkyNodeType; }

  private:
    void addStars(const StarCatalogue& catalogue) {
        const std::size_t count = std::min(catalogue.stars.size(), maxStars);
        if (count < catalogue.stars.size())
            logMessage("ERROR: the star catalogue holds %zu stars; only the brightest %zu are "
                       "drawn!",
                       catalogue.stars.size(), count);
        for (scene::SMeshBuffer* buffer : pointBuffers) {
            buffer->Vertices.reallocate(static_cast<u32>(count));
            buffer->Indices.reallocate(static_cast<u32>(count * 3));
        }
        for (std::size_t i = 0; i < count; ++i) {
            const CatalogueStar& star = catalogue.stars[i];
            const StarPoint look = starPoint(star.magnitude);
            const video::SColor full = starColour(star.colourIndex);
            const video::SColor colour(255, static_cast<u32>(full.getRed() * look.brightness),
                                       static_cast<u32>(full.getGreen() * look.brightness),
                                       static_cast<u32>(full.getBlue() * look.brightness));
            scene::SMeshBuffer* buffer = pointBuffers[look.size - 1];
            for (int corner = 0; corner < 3; ++corner)
                buffer->Indices.push_back(static_cast<u16>(buffer->Vertices.size()));
            buffer->Vertices.push_back(skyVertex(star.direction, colour));
            if (look.glow > 0.0f)
                glows.push_back({toFloat(star.direction),
                                 static_cast<f32>(std::tan(look.glow * 3.14159265 / 180.0)),
                                 full.getInterpolated(video::SColor(255, 0, 0, 0), 0.6f)});
        }
    }

    void addFigures(const StarCatalogue& catalogue) {
        for (const ConstellationFigure& figure : catalogue.constellations) {
            Vec3d centre(0, 0, 0);
            for (const auto& line : figure.lines)
                for (int end : {line.first, line.second}) {
                    const Vec3d& direction =
                        catalogue.stars[static_cast<std::size_t>(end)].direction;
                    figureVertices.push_back(skyVertex(direction, figureColour));
                    centre += direction;
                }
            if (centre.getLengthSQ() > 0.0)
                labels.push_back({toFloat(centre.normalize()), core::stringw(figure.name.c_str())});
        }
        // Two vertices per line: the indices just count.
        figureIndices.resize(std::min<std::size_t>(figureVertices.size(), 65536));
        for (std::size_t i = 0; i < figureIndices.size(); ++i)
            figureIndices[i] = static_cast<u16>(i);
    }

    void drawPoints(video::IVideoDriver* driver) {
        for (int size = 1; size <= 3; ++size) {
            scene::SMeshBuffer* buffer = pointBuffers[size - 1];
            if (buffer->Indices.empty())
                continue;
            pointMaterial.Thickness = static_cast<f32>(size);
            driver->setMaterial(pointMaterial);
            driver->drawMeshBuffer(buffer);
        }
    }

    void drawFigures(video::IVideoDriver* driver) {
        if (figureIndices.empty())
            return;
        driver->setMaterial(figureMaterial);
        driver->drawVertexPrimitiveList(
            figureVertices.data(), static_cast<u32>(figureVertices.size()), figureIndices.data(),
            static_cast<u32>(figureIndices.size() / 2), video::EVT_STANDARD, scene::EPT_LINES,
            video::EIT_16BIT);
    }

    // Squares facing the camera, built each frame from its up direction.
    void drawGlows(video::IVideoDriver* driver, scene::ICameraSceneNode* camera) {
        if (glows.empty())
            return;
        glowVertices.clear();
        glowIndices.clear();
        const core::vector3df cameraUp = camera->getUpVector();
        for (const Glow& glow : glows) {
            core::vector3df right = cameraUp.crossProduct(glow.direction);
            if (right.getLengthSQ() < 1e-8f)
                right = core::vector3df(1, 0, 0).crossProduct(glow.direction);
            right.normalize();
            const core::vector3df up = glow.direction.crossProduct(right);
            right *= glow.radius;
            const core::vector3df upScaled = up * glow.radius;
            const u16 first = static_cast<u16>(glowVertices.size());
            const core::vector3df corners[4] = {
                glow.direction - right - upScaled, glow.direction + right - upScaled,
                glow.direction + right + upScaled, glow.direction - right + upScaled};
            const f32 u[4] = {0, 1, 1, 0}, v[4] = {1, 1, 0, 0};
            for (int k = 0; k < 4; ++k)
                glowVertices.push_back(video::S3DVertex(corners[k], glow.direction, glow.colour,
                                                        core::vector2df(u[k], v[k])));
            for (u16 k : {0, 1, 2, 0, 2, 3})
                glowIndices.push_back(static_cast<u16>(first + k));
        }
        driver->setMaterial(glowMaterial);
        driver->drawIndexedTriangleList(glowVertices.data(), static_cast<u32>(glowVertices.size()),
                                        glowIndices.data(),
                                        static_cast<u32>(glowIndices.size() / 3));
    }

    void drawNames(scene::ICameraSceneNode* camera, f32 radius) {
        gui::IGUIEnvironment* gui = SceneManager->getGUIEnvironment();
        gui::IGUIFont* font = gui ? gui->getSkin()->getFont() : nullptr;
        if (!font)
            return;
        scene::ISceneCollisionManager* collision = SceneManager->getSceneCollisionManager();
        const core::vector3df eye = camera->getAbsolutePosition();
        const core::vector3df view = (camera->getTarget() - eye).normalize();
        for (const Label& label : labels) {
            if (label.direction.dotProduct(view) <= 0.0f)
                continue;
            const core::position2di at = collision->getScreenCoordinatesFrom3DPosition(
                eye + label.direction * radius, camera);
            const core::dimension2du extent = font->getDimension(label.text.c_str());
            const s32 w = static_cast<s32>(extent.Width), h = static_cast<s32>(extent.Height);
            font->draw(label.text, core::recti(at.X - w / 2, at.Y - h / 2, at.X + w, at.Y + h),
                       nameColour);
        }
    }

    // By point size; the renderer keeps them, as they never change.
    scene::SMeshBuffer* pointBuffers[3];
    std::vector<Glow> glows;
    std::vector<video::S3DVertex> figureVertices;
    std::vector<u16> figureIndices;
    std::vector<Label> labels;
    std::vector<video::S3DVertex> glowVertices;
    std::vector<u16> glowIndices;
    video::SMaterial pointMaterial, figureMaterial, glowMaterial;
    core::aabbox3d<f32> box{0, 0, 0, 0, 0, 0};
};

} // namespace

scene::ISceneNode* addStarSky(scene::ISceneManager* manager, const StarCatalogue& catalogue) {
    scene::ISceneNode* node = new StarSkyNode(manager, catalogue);
    node->drop(); // the root holds it
    return node;
}

void showConstellations(bool shown) {
    figuresShown = shown;
}

bool constellationsShown() {
    return figuresShown;
}
