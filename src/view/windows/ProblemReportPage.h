/*
 * Holds a web form as string pieces that make a page only when joined in order: sound card name,
 * system options and details text go into the three gaps. The first three pieces stop inside an
 * open attribute or element that the next piece closes, so a change at a cut concerns both sides.
 * The scripts in the first piece find fields of the later ones by id, so an id has to be renamed
 * in both places.
 */
#pragma once

/** The fixed text of the problem report, cut where the facts go in. The fields' names are the help desk's. */
namespace report_page
{
// Ends inside the quoted value of Custom7, so the text that follows must have its quotes escaped.
// The wrappers start hidden and the page's onload shows those that suit the category: value "1"
// shows all five, while "4" leaves only Custom1. Each name in the script's list needs an element
// with that name plus "_wrapper", because a missing one would stop the loop with an error.
inline constexpr const char* upToSoundCard = R"html(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN"
  "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">
<html xmlns="http://www.w3.org/1999/xhtml">
<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8" />
<title>Kavri Help Desk</title>
<style type="text/css">
  body { max-width: 640px; margin: 32px auto; color: #323a3f; font: 14px/1.45 Arial, "Liberation Sans", sans-serif; }
  h1 { color: #0e3e70; }
  label { display: block; margin: 14px 0 3px; font-weight: bold; }
  .required:after { content: " *"; color: #d6402f; }
</style>
<script type="text/javascript">
//<![CDATA[
function ShowCategoryCustomFields() {
  var forSupport = document.getElementById("xCategory").value == "1";
  ["Custom1", "Custom7", "Custom9", "Custom5_1", "Custom6"].forEach(function (name) {
    document.getElementById(name + "_wrapper").style.display = forSupport || name == "Custom1" ? "" : "none";
  });
}
function joinSystems() {
  var chosen = Array.from(document.getElementById("Custom5_1").selectedOptions);
  document.getElementById("Custom5").value = chosen.map(function (option) { return option.value; }).join("#-#");
}
//]]>
</script>
</head>
<body onload="ShowCategoryCustomFields();">
<h1>Submit Feedback</h1>
<p>Please complete the form below detailing your feedback and a member of our support staff will respond as soon as possible.</p>
<form action="https://helpdesk.kavri.invalid/request" method="post" enctype="multipart/form-data">
<input type="hidden" name="required" value="sEmail,fullname" />
<input type="hidden" name="additional" value="" />
<label for="fullname" class="datalabel required">Name</label>
<input type="text" name="fullname" id="fullname" size="40" maxlength="100" value="" />
<label for="sEmail" class="datalabel required">Email</label>
<input type="text" name="sEmail" id="sEmail" size="40" maxlength="250" value="" />
<label for="sPhone" class="datalabel">Phone</label>
<input type="text" name="sPhone" id="sPhone" size="40" maxlength="250" value="" />
<label for="xCategory" class="datalabel">How would you categorize this feedback?</label>
<select name="xCategory" id="xCategory" onchange="ShowCategoryCustomFields();">
  <option value="1"></option>
  <option value="4">Beta Tester</option>
  <option value="1" selected="selected">Technical Support</option>
</select>
<div id="Custom1_wrapper" style="display:none;">
  <label for="Custom1" class="datalabel">Product</label>
  <select name="Custom1" id="Custom1">
    <option value=""></option>
    <option value="Tonvale" selected="selected">Tonvale</option>
    <option value="Kavri Audio Processor">Kavri Audio Processor</option>
  </select>
</div>
<div id="Custom7_wrapper" style="display:none;">
  <label for="Custom7" class="datalabel">Sound card / DAC</label>
  <input type="text" name="Custom7" id="Custom7" size="50" value=")html";

// Begins by closing the attribute left open before it and ends inside the Custom5_1 list, where
// only option elements belong. Each change of that list calls joinSystems(), which copies the
// selection into the hidden Custom5.
inline constexpr const char* upToSystems = R"html(" />
</div>
<div id="Custom9_wrapper" style="display:none;">
  <label for="Custom9" class="datalabel">Sound card driver version</label>
  <input type="text" name="Custom9" id="Custom9" size="50" value="" />
</div>
<input type="hidden" name="Custom5_ct" value="1" />
<div id="Custom5_1_wrapper" style="display:none;">
  <label for="Custom5_1" class="datalabel">Operating system</label>
  <select name="Custom5_1" id="Custom5_1" onchange="joinSystems();">)html";

// The hidden Custom5 is filled by a script call placed after both it and the list, since
// joinSystems() needs the two to exist. Without that call, a user who leaves the preselected
// system alone would submit an empty Custom5; with "Linux" preselected it holds "Linux" from the
// start. The piece stops right behind the textarea tag, because further text there would show up
// in the box.
inline constexpr const char* upToDetails = R"html(</select>
</div>
<input type="hidden" name="Custom5" id="Custom5" value="" />
<script type="text/javascript">joinSystems();</script>
<div id="Custom6_wrapper" style="display:none;">
  <label for="Custom6" class="datalabel">Operating system Bits</label>
  <select name="Custom6" id="Custom6">
    <option value=""></option>
    <option value="32">32</option>
    <option value="64" selected="selected">64</option>
  </select>
</div>
<label for="simple" class="datalabel">Details</label>
<textarea name="simple" id="simple" cols="50" rows="10" style="width:100%;">)html";

// Closes the text area first. Details containing an unescaped closing tag would end the box early
// and spill into the page. The file field relies on the multipart encoding set on the form tag in
// the first piece.
inline constexpr const char* rest = R"html(</textarea>
<label for="doc" class="datalabel">Attach a supporting document (optional)</label>
<input type="file" name="doc[]" id="doc" size="40" />
<p><input type="submit" name="submit" value="Submit Feedback" /></p>
</form>
</body>
</html>
)html";
} // namespace report_page
