// Binds a behaviour's editor fields to the values a scene file gives, by field name.
#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/media/AudioClip.h"
#include "platform/media/Picture.h"
#include "platform/scene/SceneObject.h"

namespace ff {

// A template of the resources store, named in a scene file and copied at run time.
struct TemplateRef {
    std::string name;
    bool Empty() const { return name.empty(); }
};

class FieldBinder {
  public:
    enum class Use { Required, Optional };
    virtual ~FieldBinder() = default;

    virtual void Bind(const char* field, ObjectRef& value, Use use = Use::Required) = 0;
    virtual void Bind(const char* field, std::vector<ObjectRef>& value,
                      Use use = Use::Required) = 0;
    virtual void Bind(const char* field, Sprite& value, Use use = Use::Required) = 0;
    virtual void Bind(const char* field, std::vector<Sprite>& value, Use use = Use::Required) = 0;
    virtual void Bind(const char* field, ClipRef& value, Use use = Use::Required) = 0;
    virtual void Bind(const char* field, std::vector<ClipRef>& value, Use use = Use::Required) = 0;
    virtual void Bind(const char* field, TemplateRef& value, Use use = Use::Required) = 0;
    virtual void Bind(const char* field, std::vector<TemplateRef>& value,
                      Use use = Use::Required) = 0;
    virtual void Bind(const char* field, float& value, Use use = Use::Optional) = 0;
    virtual void Bind(const char* field, int& value, Use use = Use::Optional) = 0;
    virtual void Bind(const char* field, bool& value, Use use = Use::Optional) = 0;
    virtual void Bind(const char* field, std::string& value, Use use = Use::Optional) = 0;
    virtual void Bind(const char* field, glm::vec3& value, Use use = Use::Optional) = 0;
    virtual void Bind(const char* field, std::vector<glm::vec3>& value,
                      Use use = Use::Optional) = 0;

    // A list the code indexes by position (one entry per family member, per
    // shell piece): a file with more or fewer entries fails, naming the count.
    template <class T>
    void BindExactly(const char* field, std::vector<T>& value, std::size_t count) {
        Bind(field, value, Use::Required);
        if (value.size() != count) WrongLength(field, count, value.size());
    }

  protected:
    virtual void WrongLength(const char* field, std::size_t wanted, std::size_t given) = 0;
};

}  // namespace ff
