// The persisted configuration: storage sessions and their writers, held by tokens, and what is read and written
// through them.
//
// None of these is traced. A token is a session's (from `KrvStorage_getSession`) or a writer's (from
// `KrvStorage_getSessionWriter`); a writer's token also reads, through the writer. An object is named by the
// 36-character text of its GUID, in lower case. Texts and arrays arrive as the handle itself unless they are given
// as the address of the caller's variable; an output text or GUID text is written into the caller's handle itself.
// `errorText` receives the text of an error.
#pragma once

#include <vdwbai/types.h>

namespace nVDWBAI100 {
extern "C" {

// Sessions and writers. A token stays live until it is released.

/// Opens a session on the store at `location` (empty for the default store) and writes its token.
int32_t KrvStorage_getSession(HostStringInput location, uint32_t* session, HostStringHandle errorText);
/// Ends the session and frees its token; its writers' tokens stay live.
int32_t KrvStorage_releaseSession(uint32_t session, HostStringHandle errorText);
/// Opens the session's one writer; writes 0xCCCCFFFF for its token when it cannot.
int32_t KrvStorage_getSessionWriter(uint32_t session, uint32_t* writer, HostStringHandle errorText);
/// Ends the writer; what it did not save is lost.
int32_t KrvStorage_releaseSessionWriter(uint32_t writer, HostStringHandle errorText);

// Reading an object's attributes, by type.

/// Reads an int32 attribute of the object.
int32_t KrvStorage_getAttributeI32(uint32_t token, HostStringInput object, uint32_t attribute, int32_t* value,
                                   HostStringHandle errorText);
/// Reads a uint32 attribute of the object.
int32_t KrvStorage_getAttributeU32(uint32_t token, HostStringInput object, uint32_t attribute, uint32_t* value,
                                   HostStringHandle errorText);
/// Reads a double attribute of the object.
int32_t KrvStorage_getAttributeF64(uint32_t token, HostStringInput object, uint32_t attribute, double* value,
                                   HostStringHandle errorText);
/// Reads an int64 attribute of the object.
int32_t KrvStorage_getAttributeI64(uint32_t token, HostStringInput object, uint32_t attribute, int64_t* value,
                                   HostStringHandle errorText);
/// Reads a uint64 attribute of the object.
int32_t KrvStorage_getAttributeU64(uint32_t token, HostStringInput object, uint32_t attribute, uint64_t* value,
                                   HostStringHandle errorText);
/// Reads a text attribute of the object into `value`.
int32_t KrvStorage_getAttributeString(uint32_t token, HostStringInput object, uint32_t attribute,
                                      HostStringHandle value, HostStringHandle errorText);
/// Reads an attribute that holds int32 numbers into the caller's array.
int32_t KrvStorage_getAttribute1DI32(uint32_t token, HostStringInput object, uint32_t attribute,
                                     HostArrayHandle<int32_t>* values, HostStringHandle errorText);
/// Reads an attribute that holds uint32 numbers into the caller's array.
int32_t KrvStorage_getAttribute1DU32(uint32_t token, HostStringInput object, uint32_t attribute,
                                     HostArrayHandle<uint32_t>* values, HostStringHandle errorText);
/// Reads an attribute that holds doubles into the caller's array.
int32_t KrvStorage_getAttribute1DF64(uint32_t token, HostStringInput object, uint32_t attribute,
                                     HostArrayHandle<double>* values, HostStringHandle errorText);
/// Reads an attribute that holds int64 numbers into the caller's array.
int32_t KrvStorage_getAttribute1DI64(uint32_t token, HostStringInput object, uint32_t attribute,
                                     HostArrayHandle<int64_t>* values, HostStringHandle errorText);
/// Reads an attribute that holds uint64 numbers into the caller's array.
int32_t KrvStorage_getAttribute1DU64(uint32_t token, HostStringInput object, uint32_t attribute,
                                     HostArrayHandle<uint64_t>* values, HostStringHandle errorText);
/// Reads an attribute that holds texts into a new array in the caller's variable.
int32_t KrvStorage_getAttribute1DString(uint32_t token, HostStringInput object, uint32_t attribute,
                                        HostStringArrayHandle* values, HostStringHandle errorText);
/// Reads an attribute that holds a moment into the caller's 16 bytes.
int32_t KrvStorage_getAttributeTime(uint32_t token, HostStringInput object, uint32_t attribute, HostTimeStamp* value,
                                    HostStringHandle errorText);

// Reading what a store holds. A list is rebuilt whole in the caller's variable; a text, list or array is left as it
// was after an error, while a number or flag receives what the framework answered once the token gave a reader.

/// The objects of a storage class, in the order of their names.
int32_t KrvStorage_getObjectGUIDsForClass(uint32_t token, uint32_t storageClass, HostStringArrayHandle* objects,
                                          HostStringHandle errorText);
/// The names of a storage class's objects, in their order.
int32_t KrvStorage_getObjectNamesForClass(uint32_t token, uint32_t storageClass, HostStringArrayHandle* names,
                                          HostStringHandle errorText);
/// The objects whose parent is the object.
int32_t KrvStorage_getChildrenGUIDs(uint32_t token, HostStringInput object, HostStringArrayHandle* children,
                                    HostStringHandle errorText);
/// The objects on which the object depends.
int32_t KrvStorage_getObjectDependencies(uint32_t token, HostStringInput object, HostStringArrayHandle* dependencies,
                                         HostStringHandle errorText);
/// The object's parent; all zero for an object at the top.
int32_t KrvStorage_getParentObjectGUID(uint32_t token, HostStringInput object, HostStringHandle parent,
                                       HostStringHandle errorText);
/// The storage classes that the store can hold.
int32_t KrvStorage_getSupportedClasses(uint32_t token, HostArrayHandle<int32_t>* classes, HostStringHandle errorText);
/// The object of a storage class that has the name.
int32_t KrvStorage_getGUIDFromName(uint32_t token, uint32_t storageClass, HostStringInput name, HostStringHandle object,
                                   HostStringHandle errorText);
/// The object's name.
int32_t KrvStorage_getNameFromGUID(uint32_t token, HostStringInput object, HostStringHandle name,
                                   HostStringHandle errorText);
/// The object's storage class.
int32_t KrvStorage_getClassForGUID(uint32_t token, HostStringInput object, uint32_t* storageClass,
                                   HostStringHandle errorText);
/// The GUID of the kind of device or module that the object is.
int32_t KrvStorage_getClassIDFromGUID(uint32_t token, HostStringInput object, HostStringHandle classID,
                                      HostStringHandle errorText);
/// A name made from `baseName` that no object of the storage class has.
int32_t KrvStorage_getUniqueName(uint32_t token, uint32_t storageClass, HostStringInput baseName, HostStringHandle name,
                                 HostStringHandle errorText);
/// Counts the saves of the store.
int32_t KrvStorage_getLastChangeNumber(uint32_t token, uint64_t* changeNumber, HostStringHandle errorText);

// The state of an object. A state query writes into `reason` the text of what is wrong with the object, if anything;
// that is never the call's own failure.

/// Whether the object is simulated rather than real hardware.
int32_t KrvStorage_isObjectSimulated(uint32_t token, HostStringInput object, uint32_t* isSimulated,
                                     HostStringHandle errorText);
/// Whether the object is in a state that the store cannot keep.
int32_t KrvStorage_isObjectInIllegalState(uint32_t token, HostStringInput object, uint32_t* isIllegal,
                                          HostStringHandle reason, HostStringHandle errorText);
/// Whether the object's configuration is not valid.
int32_t KrvStorage_isObjectInInvalidState(uint32_t token, HostStringInput object, uint32_t* isInvalid,
                                          HostStringHandle reason, HostStringHandle errorText);

// How an object would fit into the store of a second token, the destination, which is read as the first.

/// Whether the object could not be added to the destination as it stands.
int32_t KrvStorage_isObjectInIllegalStateForDestination(uint32_t token, HostStringInput object, uint32_t destination,
                                                        uint32_t* isIllegal, HostStringHandle reason,
                                                        HostStringHandle errorText);
/// A name made from `baseName` that no object of the storage class has in either store.
int32_t KrvStorage_getUniqueNameInDestination(uint32_t token, uint32_t storageClass, HostStringInput baseName,
                                              uint32_t destination, HostStringHandle name, HostStringHandle errorText);
/// The destination's objects that could stand for the object, and the one to take by default.
int32_t KrvStorage_getMatchingObjectsInDestination(uint32_t token, HostStringInput object, uint32_t context,
                                                   uint32_t destination, HostStringArrayHandle* matches,
                                                   HostStringHandle defaultMatch, HostStringHandle errorText);
/// Whether the object could be simulated in the destination.
int32_t KrvStorage_isSimulatableInDestination(uint32_t token, HostStringInput object, uint32_t destination,
                                              uint32_t* isSimulatable, HostStringHandle errorText);
/// Whether another object of the destination has the object's name; `conflicting` receives it only when one does.
int32_t KrvStorage_isNameInUseInDestination(uint32_t token, HostStringInput object, uint32_t destination,
                                            uint32_t* isInUse, HostStringHandle conflicting,
                                            HostStringHandle errorText);

// Writing through a writer's token. The writer sees its edits at once; the session's readers see them once they are
// saved. A session's token is refused with -50020 before anything is read. An array given as NULL, or as a variable
// that holds NULL, is empty; the time stamp is required.

/// Publishes the writer's edits to the store.
int32_t KrvStorage_save(uint32_t writer, HostStringHandle errorText);
/// Lets the framework choose which of the objects are simulated.
int32_t KrvStorage_autoSelectSimulationFlags(uint32_t writer, HostStringHandle errorText);

/// Sets an attribute of the object to `value`, of the type that the name says.
int32_t KrvStorage_setAttributeI32(uint32_t writer, HostStringInput object, uint32_t attribute, int32_t value,
                                   HostStringHandle errorText);
/// Sets a uint32 attribute of the object.
int32_t KrvStorage_setAttributeU32(uint32_t writer, HostStringInput object, uint32_t attribute, uint32_t value,
                                   HostStringHandle errorText);
/// Sets a double attribute of the object.
int32_t KrvStorage_setAttributeF64(uint32_t writer, HostStringInput object, uint32_t attribute, double value,
                                   HostStringHandle errorText);
/// Sets an int64 attribute of the object.
int32_t KrvStorage_setAttributeI64(uint32_t writer, HostStringInput object, uint32_t attribute, int64_t value,
                                   HostStringHandle errorText);
/// Sets a uint64 attribute of the object.
int32_t KrvStorage_setAttributeU64(uint32_t writer, HostStringInput object, uint32_t attribute, uint64_t value,
                                   HostStringHandle errorText);
/// Sets a text attribute of the object.
int32_t KrvStorage_setAttributeString(uint32_t writer, HostStringInput object, uint32_t attribute,
                                      HostStringInput value, HostStringHandle errorText);
/// Sets an attribute to the numbers of the array that `*values` holds.
int32_t KrvStorage_setAttribute1DI32(uint32_t writer, HostStringInput object, uint32_t attribute,
                                     const HostArrayInput<int32_t>* values, HostStringHandle errorText);
/// The same for uint32 numbers.
int32_t KrvStorage_setAttribute1DU32(uint32_t writer, HostStringInput object, uint32_t attribute,
                                     const HostArrayInput<uint32_t>* values, HostStringHandle errorText);
/// The same for doubles.
int32_t KrvStorage_setAttribute1DF64(uint32_t writer, HostStringInput object, uint32_t attribute,
                                     const HostArrayInput<double>* values, HostStringHandle errorText);
/// The same for int64 numbers.
int32_t KrvStorage_setAttribute1DI64(uint32_t writer, HostStringInput object, uint32_t attribute,
                                     const HostArrayInput<int64_t>* values, HostStringHandle errorText);
/// The same for uint64 numbers.
int32_t KrvStorage_setAttribute1DU64(uint32_t writer, HostStringInput object, uint32_t attribute,
                                     const HostArrayInput<uint64_t>* values, HostStringHandle errorText);
/// Sets an attribute to the texts of the array that `*values` holds.
int32_t KrvStorage_setAttribute1DString(uint32_t writer, HostStringInput object, uint32_t attribute,
                                        const HostStringArrayInput* values, HostStringHandle errorText);
/// Sets an attribute to the moment at `*value`.
int32_t KrvStorage_setAttributeTime(uint32_t writer, HostStringInput object, uint32_t attribute,
                                    const HostTimeStamp* value, HostStringHandle errorText);
/// Sets an attribute to the object whose GUID text is `value`, which is not read when `object` is no GUID text.
int32_t KrvStorage_setAttributeGUID(uint32_t writer, HostStringInput object, uint32_t attribute, HostStringInput value,
                                    HostStringHandle errorText);

/// Renames the object; what `option` means is the framework's.
int32_t KrvStorage_setName(uint32_t writer, HostStringInput object, HostStringInput name, uint32_t option,
                           HostStringHandle errorText);
/// Marks the object as simulated. Nothing clears the mark.
int32_t KrvStorage_setToSimulated(uint32_t writer, HostStringInput object, HostStringHandle errorText);
/// Deletes the object; with an `option` other than 0, its children too.
int32_t KrvStorage_deleteObject(uint32_t writer, HostStringInput object, uint32_t option, HostStringHandle errorText);

} // extern "C"
} // namespace nVDWBAI100
