/*
 * Merges two JSON values of one save record, guided by the record's shape. Merge reads both sides'
 * metadata into a Pass, whose Record walks the members and hands each to a nested Record or to
 * Apply. Apply picks a helper by strategy; keyed merges come back through ByDeclaredType or
 * Element for entries that both sides have, so the walk goes as deep as the data. Throughout, a
 * null token means that a side lacks the value, and an empty result asks for its removal.
 */
#include "persistence/save/file_merger.h"

#include <boost/describe/enum_to_string.hpp>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "common/factory/object_creator.h"
#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/inject/injector.h"
#include "engine/json/json_serializer.h"
#include "engine/json/json_value.h"
#include "engine/reflect/shape.h"
#include "engine/reflect/type.h"
#include "persistence/save/field_merger.h"
#include "persistence/save/merge_attribute.h"
#include "persistence/save/save_metadata.h"

namespace Velmora::SaveProgress {

namespace {

/// A member's token on one side; null when the side lacks the member.
using Token = const JsonValue*;
/// A member's new token; none removes the member.
using Result = std::optional<JsonValue>;

// Turns a missing side into a removal: under FutureWins, a member that only the backup has comes
// out empty and stays out of the result.
Result Copy(Token token) {
    return token ? Result(*token) : std::nullopt;
}

// A member stored as JSON null is found and counts as present; a missing name or a value that is
// not an object gives a null pointer. The pointer leads into the object, so it holds only while
// that object is left unchanged.
Token Find(Token object, const std::string& name) {
    if (!object || !object->is_object()) return nullptr;
    auto found = object->find(name);
    return found == object->end() ? nullptr : &*found;
}

/// Objects compare by their members whatever their order; numbers by value, so 1 equals 1.0.
bool DeepEquals(const JsonValue& a, const JsonValue& b) {
    if (a.is_object() && b.is_object()) {
        // Equal sizes make the one-way lookup below enough: once every name of a is found in b, b
        // has no room for an extra one.
        if (a.size() != b.size()) return false;
        for (const auto& [name, value] : a.items()) {
            auto other = b.find(name);
            if (other == b.end() || !DeepEquals(value, *other)) return false;
        }
        return true;
    }
    // Unlike members, array items must match in order: [1, 2] and [2, 1] differ.
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); i++)
            if (!DeepEquals(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

bool Holds(const JsonValue& array, const JsonValue& item) {
    for (const JsonValue& each : array)
        if (DeepEquals(each, item)) return true;
    return false;
}

std::string NameOf(MergeStrategy strategy) {
    return boost::describe::enum_to_string(strategy, "Unknown");
}

// A value declared as plain Object says nothing about its members, so MembersOf gives none for it,
// and Element has to rely on the "$type" in the stored value.
bool IsUniversalObject(const ValueShape& shape) {
    return (shape.kind == ValueKind::Owned || shape.kind == ValueKind::Reference) && shape.declaredType &&
           shape.declaredType() == TypeOf<Object>();
}

/// The members of the class a declared type names, abstract or not; null for values that are not records.
const Shape* MembersOf(const ValueShape& declared) {
    const ValueShape& shape = declared.Unwrapped();
    if (shape.kind == ValueKind::Record) return shape.record;
    if (shape.kind == ValueKind::Owned && shape.element && !IsUniversalObject(shape))
        return shape.element().Unwrapped().record;
    return nullptr;
}

/// The record type that two objects of this declared type merge as, member by member; null when they don't.
const Shape* RecordOf(const ValueShape& declared) {
    // Abstract classes are turned down here only. KeyMemberOf and Element ask MembersOf directly
    // and so can still work with the members of an abstract class.
    const Shape* shape = MembersOf(declared);
    return shape && !shape->isAbstract ? shape : nullptr;
}

bool AllowsRecordMerge(const ValueShape& declared, Token future, Token backup) {
    return RecordOf(declared) && future && backup && future->is_object() && backup->is_object();
}

/// Save members, each stored name once.
std::vector<const MemberShape*> SaveMembersOf(const Shape& shape) {
    std::vector<const MemberShape*> members;
    std::set<std::string> taken;
    // The serialized test comes first, so a member that is not saved does not use up its stored
    // name. Of two saved members with the same name, the earlier one stands.
    for (const MemberShape& member : shape.members)
        if (member.serialized && taken.insert(member.jsonName).second) members.push_back(&member);
    return members;
}

/// The stored name of the member that tells elements of a keyed list apart.
std::optional<std::string> KeyMemberOf(const ValueShape& element, const std::string& explicitKey) {
    const Shape* shape = MembersOf(element);
    // A rule may name the key as the code or as the file spells it; both end as the stored name,
    // which is what KeyOf looks up. A key that matches no member is used as written, which also
    // serves elements whose members are unknown.
    if (!explicitKey.empty()) {
        if (shape)
            for (const MemberShape* member : SaveMembersOf(*shape))
                if (member->name == explicitKey || member->jsonName == explicitKey) return member->jsonName;
        return explicitKey;
    }
    if (!shape) return std::nullopt;
    std::string base = shape->name;
    // The longest ending is tried first: "QuestPersistentData" becomes "Quest", where cutting
    // "Data" first would leave "QuestPersistent". A class named just "Data" keeps its name.
    for (std::string_view ending : {"PersistentData", "Data", "Item"})
        if (base.size() > ending.size() && base.ends_with(ending)) {
            base.resize(base.size() - ending.size());
            break;
        }
    // The order is the priority. For a class "QuestData" with the members QuestId and ConfigId,
    // the first four names find nothing, "QuestId" matches, and ConfigId is never tried.
    for (const std::string& candidate : {std::string("InstanceId"), std::string("Id"), std::string("Key"),
                                         std::string("Guid"), base + "Id", base + "Guid", std::string("ConfigId")}) {
        std::set<std::string> names;
        for (const MemberShape* member : SaveMembersOf(*shape))
            if (member->name == candidate || member->jsonName == candidate) names.insert(member->jsonName);
        if (names.size() == 1) return *names.begin();
        // One candidate can match one member by code name and another by stored name. That leaves
        // the key in doubt, so the search ends without trying weaker candidates. A single member
        // that matches both ways counts once.
        if (names.size() > 1) return std::nullopt;
    }
    return std::nullopt;
}

/// An element's key text; none for an element without one.
std::optional<std::string> KeyOf(const JsonValue& element, const std::string& keyName) {
    Token key = Find(&element, keyName);
    if (!key || key->is_null()) return std::nullopt;
    // Keys that are not strings are compared by their JSON text, so the number 7 and the string
    // "7" are the same key. A null or an empty string counts as no key.
    std::string text = key->is_string() ? key->get<std::string>() : key->dump();
    if (text.empty()) return std::nullopt;
    return text;
}

bool IsWholeNumber(const JsonValue& token) {
    // This is true for signed and unsigned integers alike, but not for 5.0, which is stored as
    // floating point and takes the double path in Numbers.
    return token.is_number_integer();
}

__int128 WideOf(const JsonValue& token) {
    // The unsigned case is read apart because a value above the signed 64-bit maximum would not
    // survive a read as int64. 128 bits hold either kind, and the sum of any two.
    return token.is_number_unsigned() ? __int128(token.get<std::uint64_t>()) : __int128(token.get<std::int64_t>());
}

/// Whole numbers are combined exactly, so that large counts keep every digit; a sum beyond 64 bits stops at the end
/// of the range.
JsonValue WholeSum(const JsonValue& a, const JsonValue& b) {
    // The signed form is preferred and the unsigned one used only above it: 9223372036854775807 +
    // 1 gives 9223372036854775808 as unsigned, while 18446744073709551615 + 1 stays at
    // 18446744073709551615.
    __int128 sum = WideOf(a) + WideOf(b);
    if (sum < std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::min();
    if (sum <= std::numeric_limits<std::int64_t>::max()) return std::int64_t(sum);
    if (sum <= std::numeric_limits<std::uint64_t>::max()) return std::uint64_t(sum);
    return std::numeric_limits<std::uint64_t>::max();
}

// A side that is not a number never takes part: if just one side is a number it is the result,
// even for Sum, where 5 and a missing value give 5. If neither is, the future's token is kept, or
// the backup's when the future has none.
Result Numbers(Token future, Token backup, MergeStrategy strategy) {
    bool futureIsNumber = future && future->is_number();
    bool backupIsNumber = backup && backup->is_number();
    if (!futureIsNumber && !backupIsNumber) return future ? Copy(future) : Copy(backup);
    if (futureIsNumber != backupIsNumber) return futureIsNumber ? Copy(future) : Copy(backup);
    if (IsWholeNumber(*future) && IsWholeNumber(*backup)) {
        if (strategy == MergeStrategy::Sum) return WholeSum(*future, *backup);
        // With 3 in the future and 5 in the backup this is false, so Max takes the backup's 5 and
        // Min the future's 3. The chosen token is copied as it stands, with no detour through
        // double.
        bool futureIsLarger = WideOf(*future) >= WideOf(*backup);
        return strategy == MergeStrategy::Max ? (futureIsLarger ? *future : *backup)
                                              : (futureIsLarger ? *backup : *future);
    }
    // Reached when at least one side is floating point; the result is then floating point too, so
    // 2 and 3.5 sum to 5.5.
    double a = future->get<double>(), b = backup->get<double>();
    return JsonValue(strategy == MergeStrategy::Max   ? std::max(a, b)
                     : strategy == MergeStrategy::Min ? std::min(a, b)
                                                      : a + b);
}

// Follows the same fallbacks as Numbers: a lone boolean wins over anything else, and without any
// boolean the future's token goes first. Strategies other than Or are treated as And.
Result Booleans(Token future, Token backup, MergeStrategy strategy) {
    bool futureIsBool = future && future->is_boolean();
    bool backupIsBool = backup && backup->is_boolean();
    if (!futureIsBool && !backupIsBool) return future ? Copy(future) : Copy(backup);
    if (futureIsBool != backupIsBool) return futureIsBool ? Copy(future) : Copy(backup);
    bool a = future->get<bool>(), b = backup->get<bool>();
    return JsonValue(strategy == MergeStrategy::Or ? a || b : a && b);
}

// Keeps the future's items in their order and appends what the backup adds. Each item is checked
// against the growing result, so repeats in the backup collapse while those in the future stay:
// [1, 2, 2] with [2, 3, 3] gives [1, 2, 2, 3].
Result Union(Token future, Token backup) {
    bool backupIsArray = backup && backup->is_array();
    JsonValue result = JsonValue::array();
    if (future && future->is_array())
        result = *future;
    else if (!backupIsArray)
        return future ? Copy(future) : Copy(backup);
    if (backupIsArray)
        for (const JsonValue& item : *backup)
            if (!Holds(result, item)) result.push_back(item);
    return result;
}

Result IndexWiseMax(Token future, Token backup) {
    bool futureIsArray = future && future->is_array();
    bool backupIsArray = backup && backup->is_array();
    if (futureIsArray && backupIsArray) {
        JsonValue result = JsonValue::array();
        // Runs to the longer length, and a position that one side lacks takes the other side's
        // item: [3, 1] with [2, 4, 5] gives [3, 4, 5].
        for (std::size_t i = 0; i < std::max(future->size(), backup->size()); i++) {
            Result item = Numbers(i < future->size() ? &(*future)[i] : nullptr,
                                  i < backup->size() ? &(*backup)[i] : nullptr, MergeStrategy::Max);
            result.push_back(item ? std::move(*item) : JsonValue());
        }
        return result;
    }
    if (futureIsArray) return Copy(future);
    if (backupIsArray) return Copy(backup);
    return Numbers(future, backup, MergeStrategy::Max);
}

}  // namespace

/// One merge: the two sides' metadata, shared by every member.
class FileMerger::Pass {
public:
    Pass(const FileMerger& merger, SaveMetadata future, SaveMetadata backup)
        : _merger(merger), _future(future), _backup(backup) {}

    // Starts from a copy of the future, so members that this build's shape does not know survive
    // from there. Members that only the backup has and the shape does not know are not carried
    // over. Without a shape or a backup object, the future is returned whole, or an empty object
    // if it is not one.
    JsonValue Record(Token future, Token backup, const Shape* shape) const {
        JsonValue result = future && future->is_object() ? *future : JsonValue::object();
        if (!backup || !backup->is_object() || !shape) return result;
        for (const MemberShape* member : SaveMembersOf(*shape)) {
            std::string context = shape->name + "." + member->name;
            const MergeAttribute* rule = nullptr;
            try {
                rule = RuleOf(*member);
            } catch (const std::exception& error) {
                Log::Error("[SaveProgress] Could not read [Merge] attribute on {}: {}. Field uses FutureWins.", context,
                           error.what());
                // The result already holds the future's token from the initial copy, so skipping
                // the member is what makes the future win.
                continue;
            }
            const ValueShape& declared = member->Value();
            MergeStrategy strategy = rule ? rule->Strategy : DefaultStrategy(declared, context);
            Token futureToken = Find(future, member->jsonName);
            Token backupToken = Find(backup, member->jsonName);
            try {
                Result token;
                // An explicit rule goes before the member-by-member merge: a nested record marked
                // BackupWins is taken whole from the backup. Without a rule, nested records merge
                // only when both sides hold objects.
                if (rule)
                    token =
                        Apply(strategy, futureToken, backupToken, declared, rule->CustomMergerType, rule->Key, context);
                else if (AllowsRecordMerge(declared, futureToken, backupToken))
                    token = Record(futureToken, backupToken, RecordOf(declared));
                else
                    token = Apply(strategy, futureToken, backupToken, declared, nullptr, {}, context);
                if (token)
                    result[member->jsonName] = std::move(*token);
                else
                    result.erase(member->jsonName);
            } catch (const std::exception& error) {
                // The result is assigned only after a merge has succeeded, so at this point the
                // member is still as the future had it, or absent if the future lacked it.
                Log::Error("[SaveProgress] Merge of {} ({}) failed: {}. FutureWins fallback.", context,
                           NameOf(strategy), error.what());
            }
        }
        return result;
    }

private:
    /// A member with two rules is a mistake in the record's notes: it merges as if it had none it could trust.
    static const MergeAttribute* RuleOf(const MemberShape& member) {
        const MergeAttribute* rule = nullptr;
        for (const auto& attribute : member.attributes)
            if (auto* found = dynamic_cast<const MergeAttribute*>(attribute.get())) {
                // Thrown to Record, which logs it and leaves the member at the future's value.
                if (rule) throw InvalidOperationException("the member has more than one merge rule");
                rule = found;
            }
        return rule;
    }

    // The order of the tests decides. A list of texts or a set is united, a list of records with a
    // recognizable key is merged by key, and a list of plain numbers falls through to the warning
    // and LatestWins.
    static MergeStrategy DefaultStrategy(const ValueShape& declared, const std::string& context) {
        const ValueShape& shape = declared.Unwrapped();
        if (shape.IsSimple()) return MergeStrategy::LatestWins;
        if (shape.kind == ValueKind::Dictionary) return MergeStrategy::KeyedMerge;
        if (shape.kind == ValueKind::List) {
            const ValueShape& element = shape.element().Unwrapped();
            if (shape.fixedSize && element.IsNumber()) {
                Log::Write(LogLevel::Warning, "[SaveProgress] Default merge strategy for " + context + " (" +
                                                  shape.name +
                                                  ") is ambiguous. Use [Merge(MergeStrategy.IndexWiseMax)] or "
                                                  "[Merge(MergeStrategy.Union)]. LatestWins fallback.");
                return MergeStrategy::LatestWins;
            }
            if (element.kind == ValueKind::Text || shape.isSet) return MergeStrategy::Union;
            // The same key search runs again in KeyedList, so a list sent there by default is sure
            // to have a key name.
            if (!element.IsSimple() && KeyMemberOf(element, {})) return MergeStrategy::KeyedMerge;
        }
        Log::Write(LogLevel::Warning, "[SaveProgress] Default merge strategy for " + context + " (" + shape.name +
                                          ") is not defined. LatestWins fallback; add [Merge] to make it explicit.");
        return MergeStrategy::LatestWins;
    }

    // The key matters only to KeyedMerge and the merger type only to Custom; callers without a
    // rule pass an empty key and null.
    Result Apply(MergeStrategy strategy, Token future, Token backup, const ValueShape& declared,
                 const Type* customMergerType, const std::string& key, const std::string& context) const {
        switch (strategy) {
            case MergeStrategy::FutureWins: return Copy(future);
            case MergeStrategy::BackupWins: return Copy(backup);
            case MergeStrategy::Max:
            case MergeStrategy::Min:
            case MergeStrategy::Sum: return Numbers(future, backup, strategy);
            case MergeStrategy::Or:
            case MergeStrategy::And: return Booleans(future, backup, strategy);
            case MergeStrategy::Union: return Union(future, backup);
            case MergeStrategy::IndexWiseMax: return IndexWiseMax(future, backup);
            case MergeStrategy::KeyedMerge: return Keyed(future, backup, declared, key, context);
            case MergeStrategy::Custom: return Custom(future, backup, customMergerType);
            case MergeStrategy::LatestWins: return LatestWins(future, backup);
        }
        // Reached only by a value that is none of the enumerators above.
        return Copy(future);
    }

    // Age matters only when both sides have the value. A newer backup that lacks the member does
    // not remove the future's, and the future also stands whenever the backup is not reported as
    // newer.
    Result LatestWins(Token future, Token backup) const {
        if (!future) return Copy(backup);
        if (backup && _backup.IsNewerThan(_future)) return *backup;
        return *future;
    }

    Result Keyed(Token future, Token backup, const ValueShape& declared, const std::string& key,
                 const std::string& context) const {
        const ValueShape& shape = declared.Unwrapped();
        // Dictionary entries are matched by their member names, so a key named in the rule has no
        // effect here.
        if (shape.kind == ValueKind::Dictionary) return Dictionary(future, backup, shape.element(), context);
        if (shape.kind == ValueKind::List) return KeyedList(future, backup, shape.element(), key, context);
        Log::Write(LogLevel::Warning, "[SaveProgress] KeyedMerge requested for " + context + ", but " + shape.name +
                                          " is not a supported dictionary/list/array. FutureWins fallback.");
        return Copy(future);
    }

    // Entries found on one side only are kept, so one that was removed on one side returns if the
    // other still has it. {"a": 1, "b": 2} with {"b": 3, "c": 4} keeps a and c, and b is settled
    // by the declared value type.
    Result Dictionary(Token future, Token backup, const ValueShape& value, const std::string& context) const {
        bool backupIsObject = backup && backup->is_object();
        JsonValue result = JsonValue::object();
        if (future && future->is_object())
            result = *future;
        else if (!backupIsObject)
            return future ? Copy(future) : Copy(backup);
        if (!backupIsObject) return result;
        for (const auto& [name, token] : backup->items()) {
            auto found = result.find(name);
            if (found == result.end()) {
                result[name] = token;
                continue;
            }
            JsonValue mine = *found;
            Result merged = ByDeclaredType(&mine, &token, value, fmt::format("{}[{}]", context, name));
            if (merged)
                *found = std::move(*merged);
            else
                result.erase(found);
        }
        return result;
    }

    // The future's elements keep their places and the backup's new ones follow. Keys a, b in the
    // future and b, c in the backup give a, b, c, with b merged from both.
    Result KeyedList(Token future, Token backup, const ValueShape& element, const std::string& key,
                     const std::string& context) const {
        bool futureIsArray = future && future->is_array();
        bool backupIsArray = backup && backup->is_array();
        if (!futureIsArray && !backupIsArray) return future ? Copy(future) : Copy(backup);
        std::optional<std::string> keyName = KeyMemberOf(element.Unwrapped(), key);
        if (!keyName) {
            Log::Write(LogLevel::Warning, "[SaveProgress] KeyedMerge for " + context +
                                              " could not find a stable key on " + element.Unwrapped().name +
                                              ". FutureWins fallback.");
            return Copy(future);
        }
        JsonValue result = futureIsArray ? *future : JsonValue::array();
        // Maps a key to a position rather than to an element, since appending may move the
        // elements. When the future repeats a key, emplace keeps the first position, and that
        // element alone takes part in merges.
        std::unordered_map<std::string, std::size_t> index;
        for (std::size_t i = 0; i < result.size(); i++)
            if (auto itemKey = KeyOf(result[i], *keyName)) index.emplace(*itemKey, i);
        if (!backupIsArray) return result;
        for (const JsonValue& item : *backup) {
            std::optional<std::string> itemKey = KeyOf(item, *keyName);
            // Without a key there is nothing to pair the item with, so only a full comparison
            // keeps an identical one from being added twice.
            if (!itemKey) {
                if (!Holds(result, item)) result.push_back(item);
                Log::Write(LogLevel::Warning, "[SaveProgress] KeyedMerge for " + context +
                                                  " found an item without key '" + *keyName +
                                                  "'. Added only if not already present.");
            } else if (auto found = index.find(*itemKey); found != index.end()) {
                JsonValue mine = result[found->second];
                result[found->second] = Element(mine, item, element, fmt::format("{}[{}]", context, *itemKey));
            } else {
                result.push_back(item);
                // Indexing the appended item lets a later backup item with the same key merge into
                // it instead of being appended as well.
                index.emplace(*itemKey, result.size() - 1);
            }
        }
        return result;
    }

    /// Two elements of a keyed list: records merge as the class that their "$type" names, when it is one of the
    /// declared class.
    JsonValue Element(const JsonValue& future, const JsonValue& backup, const ValueShape& declared,
                      const std::string& context) const {
        const ValueShape& shape = declared.Unwrapped();
        if (future.is_object() && backup.is_object()) {
            if (shape.pointeeIsObject && shape.declaredType) {
                // The future's "$type" is tried first and the backup's only if that names no
                // fitting class. The class found then guides the merge of both sides.
                for (const JsonValue* side : {&future, &backup})
                    if (const Type* named = NamedType(*side, shape.declaredType()))
                        return Record(&future, &backup, named->GetShape());
            }
            // MembersOf lets an abstract declared class through. Its own members are merged, and
            // members known only to the derived class stay as the future has them.
            if (MembersOf(shape)) return Record(&future, &backup, MembersOf(shape));
        }
        Result merged = ByDeclaredType(&future, &backup, declared, context);
        // An empty result becomes a JSON null rather than a removal, so the positions held in
        // KeyedList's index stay right.
        return merged ? std::move(*merged) : JsonValue();
    }

    // Null covers a missing or non-text "$type", a name that FindType does not know and a class
    // outside the declared one; Element then goes on with the declared type.
    static const Type* NamedType(const JsonValue& element, const Type& declared) {
        Token name = Find(&element, "$type");
        if (!name || !name->is_string()) return nullptr;
        const Type* type = JsonSerializer::FindType(name->get_ref<const std::string&>());
        // Elements declared as any object may be of any class.
        return type && (declared == TypeOf<Object>() || type->IsA(declared)) ? type : nullptr;
    }

    // Dictionary values and list elements have no merge rule of their own, so their declared type
    // alone decides. This leads back into Record or Apply, one level deeper in the data.
    Result ByDeclaredType(Token future, Token backup, const ValueShape& declared, const std::string& context) const {
        if (AllowsRecordMerge(declared, future, backup)) return Record(future, backup, RecordOf(declared));
        return Apply(DefaultStrategy(declared, context), future, backup, declared, nullptr, {}, context);
    }

    Result Custom(Token future, Token backup, const Type* type) const {
        IFieldMerger* merger = _merger.CustomMerger(type);
        if (!merger) {
            Log::Error("[SaveProgress] Custom merger '{}' could not be resolved; FutureWins fallback.",
                       type ? type->Name() : "");
            return Copy(future);
        }
        // An exception from the merger travels up to Record, which logs it and keeps the future's
        // token.
        return merger->Merge(future, backup);
    }

    const FileMerger& _merger;
    SaveMetadata _future;
    SaveMetadata _backup;
};

FileMerger::FileMerger() = default;
FileMerger::~FileMerger() = default;

void FileMerger::Inject(Injector& inject) {
    Object::Inject(inject);
    // The pointer may stay null; CustomMerger checks it before use.
    inject.Optional(_objectCreator);
}

JsonValue FileMerger::Merge(const JsonValue* future, const JsonValue* backup, const Type* type) const {
    return Merge(future, backup, type, nullptr, nullptr);
}

JsonValue FileMerger::Merge(const JsonValue* future, const JsonValue* backup, const Type* type,
                            const JsonValue* futureMetadataRoot, const JsonValue* backupMetadataRoot) const {
    // Each root falls back on its own, so one side can take its metadata from a given root and the
    // other from its own value.
    Pass pass(*this, SaveMetadata::Read(futureMetadataRoot ? futureMetadataRoot : future),
              SaveMetadata::Read(backupMetadataRoot ? backupMetadataRoot : backup));
    return pass.Record(future, backup, type ? type->GetShape() : nullptr);
}

IFieldMerger* FileMerger::CustomMerger(const Type* type) const {
    if (!type) return nullptr;
    // Only objects that passed the IFieldMerger test are stored, so this cast succeeds. Failures
    // are not remembered: each further member that needs the class tries again and logs again.
    if (auto cached = _customMergers.find(type); cached != _customMergers.end())
        return dynamic_cast<IFieldMerger*>(cached->second.get());
    std::unique_ptr<Object> made;
    try {
        if (!_objectCreator) throw InvalidOperationException("no object creator is bound");
        made = _objectCreator->CreateInjectedInstance(*type);
    } catch (const std::exception& error) {
        Log::Error("[SaveProgress] Could not instantiate custom merger '{}': {}.", type->Name(), error.what());
        return nullptr;
    }
    // Instances are created and owned as Object, so a merger class has to derive from both Object
    // and IFieldMerger for this cast to find it.
    auto* merger = dynamic_cast<IFieldMerger*>(made.get());
    if (!merger) {
        Log::Error("[SaveProgress] Custom merger '{}' does not implement IFieldMerger.", type->Name());
        return nullptr;
    }
    // Moving the unique_ptr leaves the object where it is, so merger stays valid. The map owns it
    // from here on, and callers must not delete it.
    _customMergers.emplace(type, std::move(made));
    return merger;
}

}  // namespace Velmora::SaveProgress
