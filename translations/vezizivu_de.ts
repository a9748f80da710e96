<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TActionRegistry</name>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new, empty timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a timeline file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open one of the timelines opened or saved last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the timeline under a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose and set up the printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Poster...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the whole timeline across several pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Vezizivu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vezizivu Units...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the units this timeline measures time in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates of the calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years and Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years and months, BC and AD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years and Weeks (legacy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years and weeks (kept for older timelines)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days and Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days and hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours and Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours and minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbered steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilometres and Metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distances in kilometres and metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metres and Centimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distances in metres and centimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis Text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the caption of the time axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis Text Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the axis caption is drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis caption at the top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis caption in the middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis caption at the bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a picture for the background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No &amp;Background Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a plain background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kiosk Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only the timeline, for visitors to browse; the code typed again leaves it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Event...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an event to the timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the groups events belong to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Events...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move events earlier or later in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the event on show, or the one marked on the timeline, repeated in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect the timeline from changes with a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take back the last change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the change taken back again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gridlines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show grid lines across the timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the legend of the groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Eras...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Named periods shaded behind the events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Style...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose what the event labels show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Wrap Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrap long event labels onto several lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis &amp;Font / Colour...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font and colour of the axis texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis &amp;Label Colour...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background colour of the axis labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis Style...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the time axis is drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis Position / &amp;Orientation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the axis lies and which way it runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Real Bar Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw each bar as long as its time span</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle &amp;Title On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the title of the view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Introduction Text Box On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the introduction text box of the view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the events to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show every event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organise Views...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename, reorder and delete saved views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit / Inspect View...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the selected view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store the display in the selected view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the events of a time range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A click on an event opens it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blowaway Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A click on an event removes it from the display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore Events...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring back events removed from the display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy a picture of the timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a picture of the timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export To Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the events to a spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the events to a document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export for Other Programs...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the events for another program: CSV, Timeline, TimelineJS or iCalendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from Excel or CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add events from a spreadsheet or CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from Vezizivu...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the events of another timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Pictures...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add one event for each photo of a folder, on the date it was taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Events On Screen As Vezizivu...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the events shown as a timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Back To Vezizivu...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring an exported timeline back in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports of the events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report - All Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report of every event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report - Events On Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report of the events shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish to Web...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish the timeline online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as Web Page...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the timeline as one web page that opens anywhere, offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General options, not specific to any one timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Vezizivu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced <byte value="xd"/>
Display Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bays and bar heights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bays...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bay width, event snap and bay offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Bar Height...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shortest bar drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miscellaneous Bar Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default bar width, minimum bar height and real bar heights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings new timelines start from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default Bar Colour...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour of bars without a group colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Bar &amp;Outline Colour...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour of the bar outlines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Event Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font of the event labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Current Settings as Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New timelines start with this timeline&apos;s display settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Bar Width...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width of bars without a group width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time to Distance Convert...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Your Timeline: time as distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Hints</source>
        <translation>Hinweise anzeigen</translation>
    </message>
    <message>
        <source>Show these hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the events one after another; Esc or Slide Show again stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock Labels (temporary)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let the event labels move again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit Background (temporary)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit the background picture to the timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The next event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Vezizivu   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the current search again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Position All Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let the display place every event again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View and set properties of this timeline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis Centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis in the middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis on the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A click zooms in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels without a background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label format, bays and parent / child display of this timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Events to Display...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many events a search shows at most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range Zoom (continuous)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick time ranges on the axis until switched off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread the timeline out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw more of the timeline at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide overlapping labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave out labels that would cover labels already drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exports / Imports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available in this version.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLanguage</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Show Hints</source>
        <translation>Hinweise anzeigen</translation>
    </message>
    <message>
        <source>Launch wizard when new timeline created.</source>
        <translation>Assistenten starten, wenn eine neue Zeitleiste angelegt wird.</translation>
    </message>
    <message>
        <source>Show Welcome screen</source>
        <translation>Begrüßungsseite anzeigen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>View and set general options, not specific to any one timeline.</source>
        <translation>Allgemeine Optionen ansehen und einstellen, die nicht für eine einzelne Zeitleiste gelten.</translation>
    </message>
    <message>
        <source>[help text you see as you move your mouse over things]</source>
        <translation>[Hilfetexte, die erscheinen, wenn Sie mit der Maus über etwas fahren]</translation>
    </message>
    <message>
        <source>Maximum Events to Display</source>
        <translation>Höchstzahl angezeigter Ereignisse</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>Die Sprache wechselt beim nächsten Start.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;help&quot;&gt;Help&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;help&quot;&gt;Hilfe&lt;/a&gt;</translation>
    </message>
</context>
</TS>
