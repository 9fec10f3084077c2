#include "VistrelCore/library/ProjectTypeStore.h"

#include "StoreFolder.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

const QString kTypes = QStringLiteral("project-types.json");
const QString kBackupPrefix = QStringLiteral("project-types.json.corrupt-");

ProjectType custom(const QString& name) {
    ProjectType type;
    type.name = name;
    return type;
}

QStringList names(const std::vector<ProjectType>& types) {
    QStringList list;
    for (const ProjectType& type : types)
        list << type.name;
    return list;
}

std::optional<ProjectTypeStore::StoreError::Kind> failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ProjectTypeStore::StoreError& error) {
        return error.kind();
    }
    return std::nullopt;
}

class ProjectTypeStoreTest : public testing::Test {
protected:
    StoreFolder folder;
    ProjectTypeStore store{folder.path()};
};

} // namespace

TEST_F(ProjectTypeStoreTest, SavesMovingAReplacedTypeToTheEnd) {
    EXPECT_EQ(store.allTypes(), ProjectType::builtIns());

    ProjectType a = custom("A");
    store.save(a);
    store.save(custom("B"));
    a.name = "A2";
    store.save(a);
    EXPECT_EQ(names(store.storedTypes()), (QStringList{"B", "A2"}));
    EXPECT_EQ(QJsonDocument::fromJson(folder.read(kTypes)).array()[0].toObject()["formatVersion"], 1);

    const ProjectType copy = store.duplicate(ProjectType::builtIns().front());
    EXPECT_EQ(copy.name, "Product demo copy");
    EXPECT_FALSE(copy.builtIn);
    EXPECT_EQ(store.type(copy.id), copy);

    store.remove(a.id);
    store.remove("nothing");
    EXPECT_EQ(names(store.storedTypes()), (QStringList{"B", "Product demo copy"}));
}

TEST_F(ProjectTypeStoreTest, BuiltInsCannotBeChangedAndWinLookups) {
    EXPECT_EQ(failureOf([&] { store.save(ProjectType::builtIns().front()); }),
              ProjectTypeStore::StoreError::Kind::builtIn);
    EXPECT_FALSE(folder.exists(kTypes));
    EXPECT_EQ(ProjectTypeStore::StoreError(ProjectTypeStore::StoreError::Kind::builtIn).description(),
              "Built-in project types can't be changed. Duplicate it to make your own.");

    ProjectType shadow = custom("Shadow");
    shadow.id = "type.demo";
    store.save(shadow);
    const std::vector<ProjectType> all = store.allTypes();
    EXPECT_EQ(all.size(), 8u);
    EXPECT_EQ(all.back().name, "Shadow");
    EXPECT_EQ(store.type("type.demo")->name, "Product demo");
    EXPECT_FALSE(store.type("missing"));
}

TEST_F(ProjectTypeStoreTest, NeverOverwritesAFileItCannotDecode) {
    const QByteArray damaged = R"({"name": "an object, not a list"})";
    folder.write(kTypes, damaged);

    EXPECT_TRUE(store.storedTypes().empty());
    store.allTypes();
    QStringList backups = folder.filesStartingWith(kBackupPrefix);
    ASSERT_EQ(backups.size(), 1) << "copied once, however often it is read";
    EXPECT_EQ(folder.read(backups.front()), damaged);

    EXPECT_EQ(failureOf([&] { store.save(custom("A")); }), ProjectTypeStore::StoreError::Kind::unreadable);
    EXPECT_EQ(failureOf([&] { store.remove("x"); }), ProjectTypeStore::StoreError::Kind::unreadable);
    EXPECT_EQ(folder.read(kTypes), damaged);
    EXPECT_EQ(folder.filesStartingWith(kBackupPrefix), backups);
    EXPECT_EQ(
        ProjectTypeStore::StoreError(ProjectTypeStore::StoreError::Kind::unreadable).description(),
        "Your saved project types couldn't be read, so Vistrel won't overwrite them. A backup copy was kept "
        "next to the file.");
}

TEST_F(ProjectTypeStoreTest, BacksUpSkippedEntriesBeforeAWriteDropsThem) {
    const QByteArray stored =
        QJsonDocument(QJsonArray{custom("A").toJson(), "junk", custom("B").toJson()}).toJson();
    folder.write(kTypes, stored);

    EXPECT_EQ(names(store.storedTypes()), (QStringList{"A", "B"}));
    EXPECT_TRUE(folder.filesStartingWith(kBackupPrefix).isEmpty()) << "reading alone keeps the file as it is";

    store.save(custom("C"));
    EXPECT_EQ(names(store.storedTypes()), (QStringList{"A", "B", "C"}));
    const QStringList backups = folder.filesStartingWith(kBackupPrefix);
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(folder.read(backups.front()), stored);
}
