// Baking the character sets: ten pictures per family, the members and their silhouettes.
#include "BakeTask.h"
#include "CharacterSets.h"
#include "MemberPainter.h"

namespace ff::baker {

// Makes one task per character set, which paints the whole family once and then saves each
// member's picture followed by its silhouette. The set is captured by reference, so the container
// from CharacterSets() must outlive the tasks. One member index picks both picture and file name,
// so those arrays must share an order.
TaskList CharacterSetTasks() {
    TaskList tasks;
    for (const CharacterSet& set : CharacterSets()) {
        tasks.push_back({"set " + set.name, [&set](AssetLog& log) {
                             FamilyPictures family = PaintFamily(set);
                             for (Member m : kMembers) {
                                 const Canvas& picture =
                                     family.members[static_cast<size_t>(Index(m))];
                                 std::string base = "sets/" + set.name + "/" +
                                                    kMemberFiles[static_cast<size_t>(Index(m))];
                                 log.SavePicture(picture, base);
                                 log.SavePicture(Silhouette(picture), base + "_shadow");
                             }
                         }});
    }
    return tasks;
}

}  // namespace ff::baker
