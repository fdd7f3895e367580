// The short passes that complete the symbol model: template instance
// members, categories, overriding relations, complete member lists, member
// groups, inherited documentation, sorting and using relations; and the
// anchors, source references and cross-reference lists of the pages.
#ifndef DRIVER_MEMBERRELATIONS_H
#define DRIVER_MEMBERRELATIONS_H

void createTemplateInstanceMembers();
void mergeCategories();
void computeMemberRelations();
void buildCompleteMemberLists();
void addMembersToMemberGroup();
void distributeMemberGroupDocumentation();
void inheritDocumentation();
void sortMemberLists();
void combineUsingRelations();
void computeMemberReferences();
void addSourceReferences();
void addListReferences();
void generateXRefPages();

#endif
