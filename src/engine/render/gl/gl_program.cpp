/*
 * Turns two shader files into a linked program and sets its uniforms. Use is the way in: if the
 * handle has no object in the present context, it runs Link, which joins each file with its
 * includes, compiles and links both, and lists the uniforms that begin with an underscore. Set
 * finds locations through a cache, which is emptied before each link because locations belong to
 * one program object. A failed link leaves that object in place, so the failure is not repeated
 * until the context changes.
 */
#include "engine/render/gl/gl_program.h"

#include <fstream>

#include <GLES3/gl3.h>

#include "engine/core/log.h"
#include "engine/io/content_folders.h"

namespace paxhaven {
namespace {

// The version has to precede everything else, the prologue included. OpenGL ES gives fragment
// shaders no default precision for floats.
constexpr std::string_view kHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
constexpr std::string_view kInclude = "#include \"";

/// Each file is included once.
void AppendSource(const std::filesystem::path& path, std::set<std::filesystem::path>& included, std::string& source) {
    const auto file = ContentFolders::Find(path.string());
    if (!file) throw std::runtime_error(path.string() + " does not exist");
    // A file is marked before its own includes are read, so two files that include each other
    // still come to an end.
    if (!included.insert(*file).second) return;

    std::ifstream in(*file);
    source += "#line 1\n";
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.starts_with(kInclude)) {
            source += line + '\n';
            continue;
        }
        // The name lies between the quotes: in #include "fog.glsl" it starts at 10 and the last
        // quote is at 18, which leaves 8 characters.
        const std::string name = line.substr(kInclude.size(), line.rfind('"') - kInclude.size());
        const auto sibling = path.parent_path() / name;
        // A file beside the including one wins over one of the same name in engine/shaders.
        AppendSource(ContentFolders::Find(sibling.string()) ? sibling.string() : "engine/shaders/" + name, included,
                     source);
        source += fmt::format("#line {}\n", number + 1);
    }
}

void Attach(GLuint program, GLenum stage, const std::string& path, const std::string& prologue) {
    std::string source = fmt::format("{}{}\n", kHeader, prologue);
    // Fresh for each stage, as both may need the same include.
    std::set<std::filesystem::path> included;
    AppendSource(path, included, source);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 2048> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // GL puts the deletion off while the shader is attached, so it now lives as long as the
    // program. This comes before the throw so that a failed compile leaves no shader behind.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("{}: {}", path, log.data()));
}

std::vector<GlProgram::NamedValue> NamedValuesOf(GLuint program) {
    // The position of a type is its number of components, with the sampler at 0: GL_FLOAT_VEC3 is
    // found at 3.
    constexpr std::array<GLenum, 5> kTypeByComponents{GL_SAMPLER_2D, GL_FLOAT, GL_FLOAT_VEC2, GL_FLOAT_VEC3,
                                                      GL_FLOAT_VEC4};
    std::vector<GlProgram::NamedValue> values;
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, name.size(), nullptr, &size, &type, name.data());
        const auto known = std::ranges::find(kTypeByComponents, type);
        // Other types, such as integers and matrices, are left out even when their name has the
        // underscore.
        if (name[0] != '_' || known == kTypeByComponents.end()) continue;
        values.push_back({name.data(), glGetUniformLocation(program, name.data()),
                          static_cast<int>(known - kTypeByComponents.begin())});
    }
    return values;
}

}  // namespace

GlProgram::GlProgram(std::string vertexPath, std::string fragmentPath, std::string prologue)
    : _vertexPath(std::move(vertexPath)), _fragmentPath(std::move(fragmentPath)), _prologue(std::move(prologue)) {}

bool GlProgram::Use() {
    if (!_handle.Exists()) {
        // Link sets this only as its last step, so a throw on the way leaves it false.
        _linked = false;
        _locations.clear();
        RunGuarded([this] { Link(); }, "shader");
    }
    if (_linked) glUseProgram(Name());
    return _linked;
}

void GlProgram::Link() {
    const GLuint program = Name();
    Attach(program, GL_VERTEX_SHADER, _vertexPath, _prologue);
    Attach(program, GL_FRAGMENT_SHADER, _fragmentPath, _prologue);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("{} with {}: {}", _vertexPath, _fragmentPath, log.data()));
    }
    _namedValues = NamedValuesOf(program);
    _linked = true;
}

int GlProgram::Location(std::string_view uniform) {
    if (const auto found = _locations.find(uniform); found != _locations.end()) return found->second;
    const std::string name(uniform);
    // A -1 is kept too, so an absent uniform is looked up only once. GL ignores values set at -1.
    return _locations[name] = glGetUniformLocation(Name(), name.c_str());
}

void GlProgram::Set(std::string_view uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void GlProgram::Set(std::string_view uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void GlProgram::Set(std::string_view uniform, Vector2 value) {
    glUniform2f(Location(uniform), value.x, value.y);
}

void GlProgram::Set(std::string_view uniform, Vector3 value) {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void GlProgram::Set(std::string_view uniform, Vector4 value) {
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}

void GlProgram::Set(std::string_view uniform, const Color& value) {
    glUniform4f(Location(uniform), value.r, value.g, value.b, value.a);
}

void GlProgram::Set(std::string_view uniform, const Matrix4& value) {
    // Without a transpose, GL reads the sixteen floats column by column.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0][0]);
}

}  // namespace paxhaven
