// Names a resource by id and type; a type of 0 is filled in by the class
// that is built from it.
#ifndef PLATFORM_GUI_RESID_H
#define PLATFORM_GUI_RESID_H

class ResId {
 public:
  ResId(unsigned short id, unsigned short type = 0) : id_(id), type_(type) {}
  unsigned short GETID() const { return id_; }
  unsigned short GETTYPE() const { return type_; }
  // This id with the given type when it has none of its own.
  ResId WithDefaultType(unsigned short type) const { return ResId(id_, type_ ? type_ : type); }

 private:
  unsigned short id_;
  unsigned short type_;
};

#endif
